#pragma once
// Small helpers for writing SVG text in the families.
#include <cstdio>
#include <numbers>
#include <string>

namespace art {

inline constexpr double kPi = std::numbers::pi;

}  // namespace art

namespace art::svg {

// A whole document with a view box of vw x vh; `defs` goes into <defs>.
inline std::string document(double vw, double vh, const std::string& defs, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(vw) + " " +
           std::to_string(vh) + "\"><defs>" + defs + "</defs>" + body + "</svg>";
}

// A number as SVG writes it, without trailing zeros.
inline std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

}  // namespace art::svg
