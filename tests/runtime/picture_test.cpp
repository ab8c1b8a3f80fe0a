// Tests of pictures assigned from one control to another.
#include <gtest/gtest.h>

#include "runtime/controls.h"

namespace {

const unsigned char SomeBytes[] = {1, 2, 3};

TEST(Picture, AssignedFromAnotherControlIsTheSamePicture) {
    rt::Image source("source"), cell("cell");
    source.Picture = rt::Picture("mark", SomeBytes);
    EXPECT_TRUE(cell.Picture.empty());
    cell.Picture = source.Picture;
    EXPECT_EQ(cell.Picture, source.Picture);
    EXPECT_EQ(cell.Picture.identity(), source.Picture.identity());
    EXPECT_EQ(cell.Picture.bytes().size(), 3u);

    cell.Picture = rt::LoadPicture();
    EXPECT_TRUE(cell.Picture.empty());
    EXPECT_FALSE(source.Picture.empty());
    // Two pictures from the same bytes are still two pictures.
    EXPECT_NE(rt::Picture("mark", SomeBytes), source.Picture);
}

}  // namespace
