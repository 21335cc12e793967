#pragma once
// The strip's rows and colours, shared by its drawing at the default scale
// (strip/WaveRender) and at any other zoom (strip/ZoomedStrip).
#include <cstdint>

#include "platform/Canvas.h"

namespace strip_look {

// Rows of the strip's parts.
constexpr std::int32_t kRulerLineRow = 15;
constexpr std::int32_t kTickTopRow = 11;
constexpr std::int32_t kTickEndRow = 16;        // ticks end before this row
constexpr std::int32_t kBandTopRow = 16;
constexpr std::int32_t kMarkerRows = 8;         // the triangles at the bottom
constexpr std::int32_t kRulerAndMarkerRows = 24;
constexpr std::int32_t kCursorTriangleRows = 8;
constexpr std::int32_t kCursorTriangleHalfWidth = 5;

constexpr TColor kRulerColor = 0xFFFFFF;
constexpr TColor kBackColor = 0x000000;     // black
constexpr TColor kWaveColor = 0x008000;     // green
constexpr TColor kSelColor = 0x808080;      // grey
constexpr TColor kBeginColor = 0x00FFFF;    // yellow
constexpr TColor kEndColor = 0x0000FF;      // red
constexpr TColor kCursorColor = 0xF0CAA6;   // sky blue

}  // namespace strip_look
