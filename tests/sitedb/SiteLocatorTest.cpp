#include "sitedb/SiteLocator.h"

#include "sitedb/SampleSite.h"

#include <gtest/gtest.h>

namespace k7deval::sitedb::test
{

namespace
{

struct LocatorCase {
    std::string text;
    std::string scheme;
    std::string address;
    std::string file;
};

TEST(SiteLocator, IsAFileUnlessItNamesAScheme)
{
    const LocatorCase cases[] = {
        {"plant.k7site", "", "", "plant.k7site"},
        {"/sites/plant.k7site", "", "", "/sites/plant.k7site"},
        {"C:/sites/plant.k7site", "", "", "C:/sites/plant.k7site"},
        {"C://sites/plant.k7site", "", "", "C://sites/plant.k7site"},
        {"my sites://plant", "", "", "my sites://plant"},
        {"://plant", "", "", "://plant"},
        {"postgresql://plant/sites?site=K7", "postgresql", "plant/sites?site=K7", ""},
        {"postgresql://", "postgresql", "", ""},
    };
    for (const auto& entry : cases) {
        const SiteLocator locator(entry.text);
        EXPECT_EQ(locator.scheme(), entry.scheme) << entry.text;
        EXPECT_EQ(locator.address(), entry.address) << entry.text;
        EXPECT_EQ(locator.file().string(), entry.file) << entry.text;
    }
    EXPECT_EQ(SiteLocator(std::filesystem::path("a.k7site")), SiteLocator(std::string("a.k7site")));
}

TEST(SiteLocator, OfNoKnownSchemeIsRefusedWithoutItsAddress)
{
    for (const auto mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
        try {
            SiteDatabase::open(std::string("postgresql://me:secret@plant/sites"), mode);
            FAIL();
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), errors::kPathAccess);
            EXPECT_EQ(error.description(),
                      "\"postgresql\" is no kind of database that this program "
                      "can open; a site is the path of a file.");
        }
    }
}

} // namespace

} // namespace k7deval::sitedb::test
