#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pictures_test {

// One entry of a compiled Windows .res file. Numeric types and names are kept
// as numbers, string ones as text.
struct Resource {
    int typeId = -1;
    std::string typeName;
    int nameId = -1;
    std::string name;
    int language = 0;
    std::vector<unsigned char> data;
};

// Every entry except the empty one a .res file starts with.
std::vector<Resource> parseResources(std::span<const unsigned char> bytes);

// A node of a VERSIONINFO tree: key, value and children.
struct VersionNode {
    std::string key;
    int type = 0;  // 1 for text, 0 for binary
    std::vector<unsigned char> value;
    std::string text;  // the value of a text node
    std::vector<VersionNode> children;

    const VersionNode* child(const std::string& name) const;
};

VersionNode parseVersionInfo(std::span<const unsigned char> bytes);

}  // namespace pictures_test
