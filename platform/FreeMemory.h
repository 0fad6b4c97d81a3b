#pragma once

namespace Platform {

// Hands memory the process has freed back to the system, where the allocator keeps it for
// reuse otherwise: after loading, whose decoding buffers are gone, and after large releases.
// Takes a moment (it walks the free lists); call it at such points, not every frame.
void ReturnFreeMemory();

// One memory pool for every thread: the loading threads' images then live beside the rest
// instead of in pools of their own that stay half empty. Call at the start of the program.
void UseOneMemoryPool();

}  // namespace Platform
