#pragma once

namespace report {

// Reports are laid out in millimetres.
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;
// The pixel of layouts that were designed on screen: 1/96 inch.
inline constexpr double kLayoutPixelMm = kMmPerInch / 96.0;
// Texts are measured once at this resolution; every output places them by those measures.
inline constexpr double kReferenceDpi = 1200.0;

constexpr double pixelsToMm(double pixels)
{
    return pixels * kLayoutPixelMm;
}
constexpr double mmToDots(double mm, double dpi)
{
    return mm * dpi / kMmPerInch;
}
constexpr double pointsToMm(double points)
{
    return points * kMmPerInch / kPointsPerInch;
}

} // namespace report
