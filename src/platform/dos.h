// MS-DOS services (interrupt 21h) as one call each. Allocation and file routines never
// show messages; results are small integers as documented per call. Every file or
// directory call should be followed by lastCriticalError().
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

// Memory blocks. Segments are of the block's first data paragraph.
uint16_t dosAlloc(uint32_t bytes);                               // 0 on failure
uint16_t dosAllocUpto(uint16_t paragraphs, uint16_t* got);       // largest block on shortage
void dosFree(uint16_t segment);                                  // segment 0 is ignored
int dosResize(uint16_t segment, uint16_t paragraphs);            // 0 on success
uint16_t dosLargestFreeParagraphs();
uint32_t dosFreeMemory();  // bytes in all free blocks of the chain up to the "Z" block

// Drives (0 = A:) and directories.
uint8_t dosGetDrive();
uint8_t dosSetDrive(uint8_t drive);  // answers the number of drive letters
int dosGetCurrentDirectory(uint8_t drive, char* buffer64);  // drive 0 = default, 1 = A:
int dosChangeDirectory(const char* path);                    // 0 on success
int dosMakeDirectory(const char* path);
int dosRemoveDirectory(const char* path);

// Files. Handles are small integers; -1 means failure.
enum : int { DOS_READ = 0, DOS_WRITE = 1, DOS_READ_WRITE = 2 };
enum : int { DOS_SEEK_SET = 0, DOS_SEEK_CUR = 1, DOS_SEEK_END = 2 };
int dosOpen(const char* name, int mode);
int dosCreate(const char* name);
int32_t dosRead(int handle, void* buffer, uint16_t count);      // count moved or -1
int32_t dosWrite(int handle, const void* buffer, uint16_t count);
int32_t dosReadFar(int handle, FarPtr buffer, uint16_t count);
int32_t dosWriteFar(int handle, FarPtr buffer, uint16_t count);
int dosClose(int handle);
// The file opens for reading (it is closed again); a critical error counts as failure.
bool dosFileOpens(const char* name);
int dosDelete(const char* name);
int32_t dosSeek(int handle, int32_t offset, int whence);        // new position or -1
int dosGetAttributes(const char* name);                          // attributes or -1
int dosSetAttributes(const char* name, uint16_t attributes);
int dosRename(const char* from, const char* to);

// Find first (0x4E) / next (0x4F) through the transfer area.
enum : uint16_t { DOS_ATTR_READONLY = 0x01, DOS_ATTR_HIDDEN = 0x02, DOS_ATTR_SYSTEM = 0x04,
                  DOS_ATTR_VOLUME = 0x08, DOS_ATTR_DIRECTORY = 0x10, DOS_ATTR_ARCHIVE = 0x20 };
int dosFind(int function, const char* pattern, uint16_t attributes);  // 0 on success
void dosSetTransferArea(FarPtr area);
FarPtr dosGetTransferArea();
uint8_t* dosTransferArea();  // host view of the current area (43 bytes)

uint32_t dosFreeDiskSpace(uint8_t drive);  // drive 0 = default, 1 = A:; 0 for a bad drive

// Text output through function 09h; `text` is NUL-terminated and may be changed
// during the call (its NUL becomes "$" and back).
void dosPrint(char* text);
[[noreturn]] void dosExit(int status);

// The multiplex release-time-slice call (INT 2Fh, AX = 1680h): the program has nothing to
// do until the next event. Every wait for input makes it; polls never do.
void releaseTimeSlice();

// Interrupt vectors (25h, 35h).
FarPtr dosGetVector(uint8_t vector);
void dosSetVector(uint8_t vector, FarPtr routine);

// Critical errors: the handler stores (code & 0xFF) + 1 and answers ignore.
void criticalErrorHandlerInstall();
uint16_t lastCriticalError();  // read and clear; 0 = none
// Recorded codes (the DOS code + 1) that messages tell apart.
enum : uint16_t { DOS_CRITICAL_WRITE_PROTECT = 1, DOS_CRITICAL_NOT_READY = 3 };
