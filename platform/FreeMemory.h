#pragma once

namespace Platform {

// Hands memory the process has freed back to the system, where the allocator keeps it for
// reuse otherwise: after loading, whose decoding buffers are gone, and after large releases.
// Takes a moment (it walks the free lists); call it at such points, not every frame.
void ReturnFreeMemory();

}  // namespace Platform
