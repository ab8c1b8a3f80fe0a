/*
 * Checks that the embedded pictures match the expected names in order, and the files in the assets
 * directory byte for byte.
 */
#include "assets/embedded_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture_names.h"

namespace {

using pictures_test::kPictureNames;

// A file that cannot be opened gives an empty vector, which the caller rejects by name.
std::vector<unsigned char> committedFile(std::string_view name) {
    std::ifstream in(std::filesystem::path(KELVORU_ASSETS_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedPictures, ListsEveryPictureOnceAndFindsEachByName) {
    const auto all = assets::allPictures();
    ASSERT_EQ(all.size(), kPictureNames.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name, kPictureNames[i]);
        // Comparing addresses proves that the lookup returns the table's own entry, not a copy.
        EXPECT_EQ(&assets::picture(kPictureNames[i]), &all[i]);
    }
}

TEST(EmbeddedPictures, HoldTheCommittedFilesByteForByte) {
    for (const assets::EmbeddedFile& file : assets::allPictures()) {
        const std::vector<unsigned char> committed = committedFile(file.name);
        ASSERT_FALSE(committed.empty()) << file.name;
        EXPECT_EQ(std::vector<unsigned char>(file.data, file.data + file.size), committed)
            << file.name;
    }
}

TEST(EmbeddedPicturesDeathTest, UnknownNameStopsTheProgram) {
    EXPECT_DEATH(assets::picture("face9.ico"), "face9.ico");
    // A name without its extension must fail too, so a matching prefix is not enough.
    EXPECT_DEATH(assets::picture("face0"), "face0");
}

}  // namespace
