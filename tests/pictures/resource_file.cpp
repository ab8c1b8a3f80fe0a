/*
 * Reads two binary layouts: a compiled .res file into a flat list of resources, and a version
 * block into a tree of nodes. Both parsers move an offset through the bytes and round it up to 4
 * between items. The string and identifier readers take that offset by reference and leave it just
 * after what they consumed. The data of a version resource from the first parser is the input of
 * the second.
 */
#include "resource_file.h"

#include "byte_reader.h"

namespace pictures_test {

namespace {

// Rounds up to a multiple of 4, so 37 becomes 40 and 40 stays. Offsets count from the start of the
// span being parsed.
std::size_t alignUp(std::size_t at) { return (at + 3) & ~std::size_t(3); }

// UTF-16 text up to its terminating zero; all keys and values here are ASCII.
std::string readWide(const ByteReader& in, std::size_t& at, std::size_t end) {
    // The terminating zero is consumed too, so the caller's offset ends after it. Without a
    // terminator, reading stops at the end limit.
    std::string text;
    while (at + 2 <= end) {
        const std::uint32_t unit = in.le(at, 2);
        at += 2;
        if (unit == 0) {
            break;
        }
        text.push_back(unit < 0x80 ? char(unit) : '?');
    }
    return text;
}

// A resource type or name: 0xFFFF then a number, or a zero-terminated string.
void readIdentifier(const ByteReader& in, std::size_t& at, std::size_t end, int& id,
                    std::string& name) {
    // The first unit is only peeked at, so a string is still read from its first character. The id
    // or name that doesn't apply keeps its default.
    if (in.le(at, 2) == 0xFFFF) {
        id = int(in.le(at + 2, 2));
        at += 4;
    } else {
        name = readWide(in, at, end);
    }
}

VersionNode parseNode(const ByteReader& in, std::size_t start) {
    const std::size_t length = in.le(start, 2);
    const std::size_t valueLength = in.le(start + 2, 2);
    const std::size_t end = start + length;
    in.slice(start, length);

    VersionNode node;
    node.type = int(in.le(start + 4, 2));
    std::size_t at = start + 6;
    node.key = readWide(in, at, end);
    at = alignUp(at);
    if (node.type == 1) {
        // Reads through a copy, because the offset must advance by the declared length and not by
        // where a zero was found.
        std::size_t textAt = at;
        node.text = readWide(in, textAt, end);
        // Text lengths count 16-bit units, binary ones bytes: "8.00" with its zero is 5 units, so
        // 10 bytes.
        at = valueLength > 0 ? at + 2 * valueLength : at;
    } else {
        const auto bytes = in.slice(at, valueLength);
        node.value.assign(bytes.begin(), bytes.end());
        at += valueLength;
    }
    for (at = alignUp(at); at + 6 <= end; at = alignUp(at)) {
        const std::size_t childLength = in.le(at, 2);
        // A zero length would leave the offset in place and repeat the loop forever.
        if (childLength == 0) {
            break;
        }
        node.children.push_back(parseNode(in, at));
        at += childLength;
    }
    return node;
}

}  // namespace

std::vector<Resource> parseResources(std::span<const unsigned char> bytes) {
    const ByteReader in(bytes);
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        const std::size_t dataSize = in.le(at, 4);
        const std::size_t headerSize = in.le(at + 4, 4);
        Resource resource;
        std::size_t field = at + 8;
        // Data is located from the declared header size, so the header fields after the language
        // needn't be read.
        const std::size_t headerEnd = at + headerSize;
        readIdentifier(in, field, headerEnd, resource.typeId, resource.typeName);
        readIdentifier(in, field, headerEnd, resource.nameId, resource.name);
        field = alignUp(field);
        resource.language = int(in.le(field + 6, 2));  // after DataVersion and MemoryFlags
        const auto data = in.slice(headerEnd, dataSize);
        resource.data.assign(data.begin(), data.end());
        // Both conditions are needed: an empty resource of another type is kept.
        if (!(dataSize == 0 && resource.typeId == 0)) {
            resources.push_back(std::move(resource));
        }
        at = alignUp(headerEnd + dataSize);
    }
    return resources;
}

// Searches direct children and returns the first match, or null. The pointer refers into this
// node, so it is valid only while the node lives and its children are unchanged.
const VersionNode* VersionNode::child(const std::string& name) const {
    for (const VersionNode& node : children) {
        if (node.key == name) {
            return &node;
        }
    }
    return nullptr;
}

VersionNode parseVersionInfo(std::span<const unsigned char> bytes) {
    return parseNode(ByteReader(bytes), 0);
}

}  // namespace pictures_test
