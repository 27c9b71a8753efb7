// Expanded-memory services (interrupt 67h). Pages are 16 KB.
#pragma once

#include <cstdint>

uint8_t emsDetect();         // BCD version (0x40 = 4.0), 0 when no manager answers
uint16_t emsPageFrame();     // segment, 0 on error
void emsPageCounts(uint16_t* freePages, uint16_t* totalPages);  // untouched on error
int emsAllocate(uint16_t pages);  // handle, -1 on error
void emsFree(int handle);
void emsMap(uint8_t physicalPage, uint16_t logicalPage, int handle);
uint16_t emsMappableCount();
void emsMappableList(uint8_t* buffer);  // (segment, physical page) word pairs
