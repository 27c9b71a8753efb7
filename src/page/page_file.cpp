#include "page/page_file.h"

#include "page/page_document.h"

// There is no disk home for the picture yet: creation reports "not possible", and the
// picture keeps to the size of its memory window.
int pageFileCreate(int, int) { return 1; }

void pageFileDelete() { picture.pageOnDisk = 0; }
