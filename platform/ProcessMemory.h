#pragma once

// The program's heap as the system counts it. Memory the program frees stays
// resident until the allocator hands it back to the system, which it does only
// now and then; a mode switch, after the old mode's pictures and the new
// mode's loading buffers are gone, is the moment to hand it all back.
class ProcessMemory
{
public:
    // Returns every whole page of freed heap memory to the system.
    static void ReturnFreedPages();
};
