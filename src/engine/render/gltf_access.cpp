/*
 * Turns the accessors of a parsed glTF model into plain vectors, and checks the header and chunk
 * table of a raw .glb. read_floats and read_uints both start at layout_of, which does the range
 * checks once and returns a Layout; they then walk it element by element and let component decode
 * each number. view_bytes and accessor_count test their own indices instead. Bad model data ends
 * in a std::runtime_error that begins with the caller's `what`, while check_glb_header returns its
 * reason as text. Nothing is kept between calls.
 */
#include "gltf_access.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <tiny_gltf.h>

namespace hd::gltf {

namespace {

// 16,777,216 elements. Together with the stride limit of 252 in layout_of this keeps count times
// stride below 2^32, so the size sum there cannot wrap.
constexpr size_t kMaxElements = size_t(1) << 24;

// Least significant byte first, whatever the host's own order. Each byte is widened before its
// shift, as a plain int would overflow when a byte of 128 or more moves up 24 bits.
std::uint32_t u32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

[[noreturn]] void fail(const std::string& what, const std::string& m) { throw std::runtime_error(what + ": " + m); }

// Where the accessor's elements are and how they are laid out, checked against the buffer.
struct Layout {
    const unsigned char* data = nullptr;
    size_t count = 0, stride = 0, component_size = 0;
    int components = 0, component_type = 0;
    bool normalized = false;
};

// Goes from accessor to buffer view to buffer, testing each index before using it, so callers can
// read `count` elements without further tests. The result points into the model's buffer and holds
// only while that buffer is unchanged.
Layout layout_of(const tinygltf::Model& g, int index, int components, const std::string& what) {
    if (index < 0 || size_t(index) >= g.accessors.size())
        fail(what, "accessor " + std::to_string(index) + " does not exist");
    const tinygltf::Accessor& a = g.accessors[size_t(index)];
    const std::string self = what + " (accessor " + std::to_string(index) + ")";
    if (a.sparse.isSparse) fail(self, "sparse accessors are not supported");
    const int have = tinygltf::GetNumComponentsInType(std::uint32_t(a.type));
    if (have != components)
        fail(self, "expected " + std::to_string(components) + " components, found " + std::to_string(have));
    const int csize = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
    if (csize <= 0 || a.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE) fail(self, "unknown component type");
    if (a.count > kMaxElements) fail(self, "too many elements");
    if (a.bufferView < 0 || size_t(a.bufferView) >= g.bufferViews.size())
        fail(self, "buffer view " + std::to_string(a.bufferView) + " does not exist");
    const tinygltf::BufferView& v = g.bufferViews[size_t(a.bufferView)];
    if (v.buffer < 0 || size_t(v.buffer) >= g.buffers.size())
        fail(self, "buffer " + std::to_string(v.buffer) + " does not exist");
    const std::vector<unsigned char>& b = g.buffers[size_t(v.buffer)].data;
    // Comparing with what is left after the offset avoids adding two sizes taken from the file, a
    // sum that could wrap. The offset test has to come first, or the subtraction would wrap
    // instead.
    if (v.byteOffset > b.size() || v.byteLength > b.size() - v.byteOffset)
        fail(self, "buffer view " + std::to_string(a.bufferView) + " runs past the end of its buffer (" +
                       std::to_string(b.size()) + " bytes)");
    Layout l;
    l.components = components;
    l.component_type = a.componentType;
    l.component_size = size_t(csize);
    l.normalized = a.normalized;
    l.count = a.count;
    const size_t element = l.component_size * size_t(components);
    // A stride of 0 means tightly packed: three floats then give 12.
    l.stride = v.byteStride ? v.byteStride : element;
    if (l.stride < element || l.stride > 252) fail(self, "bad byte stride " + std::to_string(v.byteStride));
    if (a.byteOffset > v.byteLength) fail(self, "its offset lies past its buffer view");
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 20 need 2 * 20 + 12 = 52. An empty accessor skips the test, since count - 1 would
    // wrap.
    if (l.count > 0 && (l.count - 1) * l.stride + element > v.byteLength - a.byteOffset)
        fail(self,
             std::to_string(l.count) + " elements run past the end of buffer view " + std::to_string(a.bufferView));
    l.data = b.data() + v.byteOffset + a.byteOffset;
    return l;
}

// A double holds each 32-bit integer and float exactly, so unscaled values come back unchanged.
// memcpy is used because p need not be aligned for the type.
double component(const Layout& l, const unsigned char* p, bool scale) {
    switch (l.component_type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            std::memcpy(&f, p, 4);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return scale ? p[0] / 255.0 : p[0];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto v = double(std::int8_t(p[0]));
            // Signed types reach one step further down than up: -128 / 127 is about -1.008, so it
            // is clamped to -1.
            return scale ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t s;
            std::memcpy(&s, p, 2);
            return scale ? s / 65535.0 : s;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            std::int16_t s;
            std::memcpy(&s, p, 2);
            return scale ? std::max(s / 32767.0, -1.0) : double(s);
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t u;
            std::memcpy(&u, p, 4);
            return u;
        }
        case TINYGLTF_COMPONENT_TYPE_INT: {
            std::int32_t i;
            std::memcpy(&i, p, 4);
            return i;
        }
    }
    return 0;
}

}  // namespace

std::string check_glb_header(const unsigned char* bytes, size_t size) {
    // 12 bytes of file header and 8 of the first chunk's header, so the fixed reads below stay
    // inside.
    if (size < 20) return "too short for a glTF binary (" + std::to_string(size) + " bytes)";
    if (std::memcmp(bytes, "glTF", 4) != 0) return "not a glTF binary (no \"glTF\" at its start)";
    if (u32(bytes + 4) != 2) return "glTF binary version " + std::to_string(u32(bytes + 4)) + ", expected 2";
    const std::uint32_t length = u32(bytes + 8);
    // Bytes after the stated length are tolerated; from here on chunks are measured against
    // `length`, not `size`.
    if (length > size)
        return "cut short: its header says " + std::to_string(length) + " bytes, the file has " + std::to_string(size);
    size_t at = 12;
    for (int chunk = 0; at < length; ++chunk) {
        if (length - at < 8) return "chunk " + std::to_string(chunk) + " is cut short";
        const std::uint32_t n = u32(bytes + at), type = u32(bytes + at + 4);
        // `at` never passes `length`, so these subtractions cannot wrap. With length 60 and a
        // first chunk of 40 bytes, 60 - 12 - 8 = 40 just fits and `at` ends on 60.
        if (n > length - at - 8) return "chunk " + std::to_string(chunk) + " runs past the end of the file";
        if (chunk == 0 && type != 0x4E4F534A) return "the first chunk is not JSON";
        at += 8 + size_t(n);
    }
    return {};
}

// Gives the count the accessor declares, without comparing it with the buffer.
size_t accessor_count(const tinygltf::Model& g, int index, const std::string& what) {
    if (index < 0 || size_t(index) >= g.accessors.size())
        fail(what, "accessor " + std::to_string(index) + " does not exist");
    return g.accessors[size_t(index)].count;
}

std::vector<float> read_floats(const tinygltf::Model& g, int index, int components, const std::string& what) {
    const Layout l = layout_of(g, index, components, what);
    // Plain integers are refused here; indices and the like go through read_uints.
    if (!l.normalized && l.component_type != TINYGLTF_COMPONENT_TYPE_FLOAT)
        fail(what + " (accessor " + std::to_string(index) + ")", "expected floats or normalised integers");
    std::vector<float> out(l.count * size_t(components));
    for (size_t i = 0; i < l.count; ++i)
        for (int c = 0; c < components; ++c) {
            // The source steps by stride, the output is packed: with 3 floats at stride 16,
            // element 2's component 1 comes from byte 36 and lands in out[7].
            const float f = float(component(l, l.data + i * l.stride + size_t(c) * l.component_size, l.normalized));
            if (!std::isfinite(f))
                fail(what + " (accessor " + std::to_string(index) + ")", "holds a non-finite number");
            out[i * size_t(components) + size_t(c)] = f;
        }
    return out;
}

// Values are never scaled, even when the accessor is marked normalised; signed integers and floats
// are refused.
std::vector<unsigned> read_uints(const tinygltf::Model& g, int index, int components, const std::string& what) {
    const Layout l = layout_of(g, index, components, what);
    if (l.component_type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        l.component_type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        l.component_type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
        fail(what + " (accessor " + std::to_string(index) + ")", "expected unsigned integers");
    std::vector<unsigned> out(l.count * size_t(components));
    for (size_t i = 0; i < l.count; ++i)
        for (int c = 0; c < components; ++c)
            out[i * size_t(components) + size_t(c)] =
                unsigned(component(l, l.data + i * l.stride + size_t(c) * l.component_size, false));
    return out;
}

// Returns a copy, so the bytes outlive the model. The view's stride plays no part.
std::vector<unsigned char> view_bytes(const tinygltf::Model& g, int view, const std::string& what) {
    if (view < 0 || size_t(view) >= g.bufferViews.size())
        fail(what, "buffer view " + std::to_string(view) + " does not exist");
    const tinygltf::BufferView& v = g.bufferViews[size_t(view)];
    if (v.buffer < 0 || size_t(v.buffer) >= g.buffers.size())
        fail(what, "buffer " + std::to_string(v.buffer) + " does not exist");
    const std::vector<unsigned char>& b = g.buffers[size_t(v.buffer)].data;
    if (v.byteOffset > b.size() || v.byteLength > b.size() - v.byteOffset)
        fail(what, "buffer view " + std::to_string(view) + " runs past the end of its buffer");
    return {b.begin() + std::ptrdiff_t(v.byteOffset), b.begin() + std::ptrdiff_t(v.byteOffset + v.byteLength)};
}

}  // namespace hd::gltf
