#pragma once

// Four pixels at a time for the span loops: plain float and integer lanes (the compiler's
// vector extensions, SSE2 on x86-64, NEON on ARM). Each lane does the very float operations a
// single pixel would, in the same order, so the pixels do not depend on how they are grouped.
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::lanes {

static_assert(std::endian::native == std::endian::little, "pixels are read as RGBA words");

using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));
using U4 = std::uint32_t __attribute__((vector_size(16)));

inline F4 ToFloat(I4 v) {
    return __builtin_convertvector(v, F4);
}
// Towards zero, like a cast.
inline I4 ToInt(F4 v) {
    return __builtin_convertvector(v, I4);
}
inline I4 Bits(F4 v) {
    return std::bit_cast<I4>(v);
}
inline F4 FromBits(I4 v) {
    return std::bit_cast<F4>(v);
}
// Lanes of a where the mask is set, else of b.
inline I4 Select(I4 mask, I4 a, I4 b) {
    return (a & mask) | (b & ~mask);
}
inline F4 Select(I4 mask, F4 a, F4 b) {
    return FromBits(Select(mask, Bits(a), Bits(b)));
}
// A bit a lane, set where the lane's mask is.
inline int Bits4(I4 mask) {
#if defined(__SSE2__)
    return _mm_movemask_ps(_mm_castsi128_ps(std::bit_cast<__m128i>(mask)));
#else
    return (mask[0] & 1) | (mask[1] & 2) | (mask[2] & 4) | (mask[3] & 8);
#endif
}
inline bool Any(I4 mask) {
    return Bits4(mask) != 0;
}
inline bool All(I4 mask) {
    return Bits4(mask) == 15;
}
// std::min(v, limit), including what it does with not-a-number.
inline F4 Min(F4 v, float limit) {
    return Select(limit < v, F4{} + limit, v);
}
inline I4 Min(I4 v, int limit) {
    return Select(v > limit, I4{} + limit, v);
}

inline F4 LoadF(const float* p) {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
// Four words: integers, or pixels' RGBA bytes.
inline I4 LoadI(const void* p) {
    I4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(float* p, F4 v) {
    std::memcpy(p, &v, sizeof v);
}
inline void Store(void* p, I4 v) {
    std::memcpy(p, &v, sizeof v);
}

}  // namespace engine::lanes
