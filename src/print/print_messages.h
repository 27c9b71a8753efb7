// The messages of printing.
#pragma once

void alertPrinterDriver();
void alertPrinterFile();
void alertChoosePrinter();
void alertPrinterStatus(int status);
bool askPrinterRetry();
