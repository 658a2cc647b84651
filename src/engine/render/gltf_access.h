#pragma once
// Checked reads of a glTF file's accessors and the header of a .glb, for the model reader.
// tinygltf parses the JSON and the chunks; that an accessor's elements lie inside its buffer is
// checked here, so a damaged file gives an error instead of a read out of bounds.
#include <cstddef>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace hd::gltf {

// Why a .glb's header or chunk table is wrong, or empty when it is sound.
std::string check_glb_header(const unsigned char* bytes, size_t size);

// The elements of accessor `index` as floats, `components` each (1 SCALAR ... 16 MAT4);
// normalised integers are scaled to 0..1, other integers kept as they are. Throws
// std::runtime_error naming the accessor when it does not fit.
std::vector<float> read_floats(const tinygltf::Model& g, int index, int components, const std::string& what);
// Integers (indices, joints) as they are.
std::vector<unsigned> read_uints(const tinygltf::Model& g, int index, int components, const std::string& what);
// The bytes of a buffer view (an embedded picture).
std::vector<unsigned char> view_bytes(const tinygltf::Model& g, int view, const std::string& what);
size_t accessor_count(const tinygltf::Model& g, int index, const std::string& what);

}  // namespace hd::gltf
