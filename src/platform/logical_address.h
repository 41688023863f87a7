// Where a code address lies in the program: its offset in the image (or
// shared object) that holds it, so that addr2line on the binary finds it.
#pragma once
#include <cstdint>
#include <string>

namespace lw {

// A null address stays 0; one outside every image keeps its low 32 bits.
uint32_t LogicalAddress(const void* address);
// SSSS:OOOO, the high and low 16 bits.
std::string FormatAddress(uint32_t logical);

}  // namespace lw
