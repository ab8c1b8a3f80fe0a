/*
 * Checks the compiled resource file of the program: its set of resources, the manifest, the icon
 * and the version information. The file is parsed once for the whole suite into a shared static
 * list, which the tests then only read. Each test selects its resources by numeric type, then
 * compares the raw bytes or reads them at fixed offsets, with the version block going through a
 * tree first. Counts are asserted before most lookups, so that a missing resource fails the test
 * and isn't dereferenced.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "byte_reader.h"
#include "embedded_access.h"
#include "resource_file.h"

namespace {

using pictures_test::ByteReader;
using pictures_test::parseResources;
using pictures_test::parseVersionInfo;
using pictures_test::Resource;
using pictures_test::VersionNode;

// The resource type numbers defined by Windows. A resource with a string type keeps -1 as its
// number and so matches none of them.
constexpr int kRtIcon = 3;
constexpr int kRtGroupIcon = 14;
constexpr int kRtVersion = 16;
constexpr int kRtManifest = 24;

// Compiled by MinGW-w64 windres, from the script configured from assets/kelvoru.rc.in,
// before these tests run.
class ResourceScript : public testing::Test {
protected:
    // Runs once before the suite's first test. A file that can't be opened yields no bytes, which
    // shows up as failures in the tests and not here.
    static void SetUpTestSuite() {
        std::ifstream in(KELVORU_RES_FILE, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>()};
        resources_ = parseResources(bytes);
    }

    // The pointers refer into the shared list and stay valid because nothing changes it after the
    // setup.
    static std::vector<const Resource*> ofType(int type) {
        std::vector<const Resource*> found;
        for (const Resource& r : resources_) {
            if (r.typeId == type) {
                found.push_back(&r);
            }
        }
        return found;
    }

    static inline std::vector<Resource> resources_;
};

TEST_F(ResourceScript, HoldsOneIconGroupOneIconOneVersionBlockAndOneManifest) {
    // With the four counts of one below, a total of 4 leaves no room for a resource of another
    // type.
    EXPECT_EQ(resources_.size(), 4u);
    EXPECT_EQ(ofType(kRtGroupIcon).size(), 1u);
    EXPECT_EQ(ofType(kRtIcon).size(), 1u);
    EXPECT_EQ(ofType(kRtVersion).size(), 1u);
    EXPECT_EQ(ofType(kRtManifest).size(), 1u);
}

TEST_F(ResourceScript, TheManifestIsResourceOneWithTheManifestFilesBytes) {
    const auto manifests = ofType(kRtManifest);
    ASSERT_EQ(manifests.size(), 1u);
    EXPECT_EQ(manifests[0]->nameId, 1) << "CREATEPROCESS_MANIFEST_RESOURCE_ID";
    std::ifstream in(KELVORU_MANIFEST_FILE, std::ios::binary);
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // Catches a manifest that couldn't be opened, which would otherwise read as empty.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(manifests[0]->data, file);
}

TEST_F(ResourceScript, IconIsTheWindowIconAt32By32In256Colours) {
    const auto groups = ofType(kRtGroupIcon);
    const auto icons = ofType(kRtIcon);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(icons.size(), 1u);

    // The group has a 6-byte header and a 14-byte entry per image. The entry resembles that of an
    // .ico file but ends in a 2-byte icon id instead of a file offset: the size is at 6 + 8 = 14,
    // the id at 6 + 12 = 18.
    const ByteReader group(groups[0]->data);
    EXPECT_EQ(group.le(2, 2), 1u) << "icon group, not cursor";
    ASSERT_EQ(group.le(4, 2), 1u) << "one image";
    EXPECT_EQ(group.byte(6), 32);
    EXPECT_EQ(group.byte(7), 32);
    EXPECT_EQ(group.byte(8), 0) << "colour count 0: 256 colours";
    EXPECT_EQ(group.le(10, 2), 1u);
    EXPECT_EQ(group.le(12, 2), 8u) << "bits per pixel";
    EXPECT_EQ(group.le(14, 4), icons[0]->data.size());
    EXPECT_EQ(int(group.le(18, 2)), icons[0]->nameId);

    // The image is icon256.ico's, byte for byte.
    const auto file = pictures_test::embeddedBytes("icon256.ico");
    // The parsed directory entry is used to cut the image, from header to mask, out of the file's
    // bytes.
    const auto image = pictures_test::embeddedIcon("icon256.ico").images.at(0);
    const auto expected = file.subspan(image.entryOffset, image.entryBytes);
    EXPECT_EQ(icons[0]->data, std::vector<unsigned char>(expected.begin(), expected.end()));
}

TEST_F(ResourceScript, VersionIs8ForA32BitWindowsApplication) {
    const auto versions = ofType(kRtVersion);
    ASSERT_EQ(versions.size(), 1u);
    const VersionNode root = parseVersionInfo(versions[0]->data);
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // Thirteen 32-bit fields make 52 bytes; the reads below rely on this size.
    ASSERT_EQ(root.value.size(), 52u) << "VS_FIXEDFILEINFO";

    const ByteReader fixed(root.value);
    EXPECT_EQ(fixed.le(0, 4), 0xFEEF04BDu) << "signature";
    // A version is two 32-bit values, each holding two numbers in its halves: 0x00080000 is 8 and
    // 0, and the next value holds the last two.
    EXPECT_EQ(fixed.le(8, 4), 0x00080000u) << "file version 8.0";
    EXPECT_EQ(fixed.le(12, 4), 0u) << "file version .0.0";
    EXPECT_EQ(fixed.le(16, 4), 0x00080000u) << "product version 8.0";
    EXPECT_EQ(fixed.le(20, 4), 0u) << "product version .0.0";
    EXPECT_EQ(fixed.le(32, 4), 0x00000004u) << "VOS__WINDOWS32";
    EXPECT_EQ(fixed.le(36, 4), 0x00000001u) << "VFT_APP";
}

TEST_F(ResourceScript, NamesTheProductInUsEnglishUnicode) {
    // The tree must be kept in a variable, since the pointers from child() refer into it. With no
    // version resource, at(0) throws and the test fails.
    const VersionNode root = parseVersionInfo(ofType(kRtVersion).at(0)->data);
    const VersionNode* strings = root.child("StringFileInfo");
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    const VersionNode& table = strings->children[0];
    // The key is the language 0409 and the code page 04B0 in hexadecimal, the same pair as the
    // translation below, where 04B0 appears as 1200.
    EXPECT_EQ(table.key, "040904B0");

    // Collecting into a map makes the order of the entries irrelevant, while comparing whole maps
    // still fails on a missing or extra key.
    std::map<std::string, std::string> values;
    for (const VersionNode& entry : table.children) {
        values[entry.key] = entry.text;
    }
    const std::map<std::string, std::string> expected{
        {"CompanyName", "OLM SOFTWARE"}, {"ProductName", "Kelvoru"},
        {"FileVersion", "8.00"},         {"ProductVersion", "8.00"},
        {"InternalName", "Kelvoru"},     {"OriginalFilename", "Kelvoru.exe"},
    };
    EXPECT_EQ(values, expected);

    const VersionNode* variables = root.child("VarFileInfo");
    ASSERT_NE(variables, nullptr);
    const VersionNode* translation = variables->child("Translation");
    ASSERT_NE(translation, nullptr);
    // The translation is a binary value, so it is read from the bytes and not from the node's
    // text.
    ASSERT_EQ(translation->value.size(), 4u);
    const ByteReader pair(translation->value);
    EXPECT_EQ(pair.le(0, 2), 0x0409u) << "US English";
    EXPECT_EQ(pair.le(2, 2), 1200u) << "Unicode";
}

}  // namespace
