#pragma once

namespace Platform {

// The system cursors the application can show over its window.
enum class CursorKind { ARROW, HAND, TEXT_BEAM, DRAGGING };

}  // namespace Platform
