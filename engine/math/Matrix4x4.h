/*
 * Declares the 4x4 float matrix built from translation, rotation and scale, with separate calls
 * for transforming points and vectors.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Column-vector convention: p' = M * p. m[row][col].
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
    static Matrix4x4 Rotation(const Quaternion& r);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(const Vector3& p) const;
    Vector3 MultiplyVector(const Vector3& v) const;
    Matrix4x4 inverse() const;
    Matrix4x4 transposed() const;
    // Leaves out the fourth row; under the column-vector convention, column 3 holds the
    // translation.
    Vector3 column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
};

}  // namespace engine
