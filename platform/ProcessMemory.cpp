/*
 * Asks glibc's malloc_trim to release freed heap memory to the system.
 */
#include "platform/ProcessMemory.h"

#include <malloc.h>

void ProcessMemory::ReturnFreedPages()
{
    malloc_trim(0);
}
