/*
 * Turns printing failures into the wording the user sees: fixed alerts, one alert chosen by print
 * status, and a retry question.
 */
#include "print/print_messages.h"

#include "platform/alerts.h"
#include "print/print_settings.h"

void alertPrinterDriver() { alert("Unable to load", "printer driver."); }
void alertPrinterFile() { alert("Could not read", "printer file."); }
void alertChoosePrinter() { alert("You must first choose", "a printer."); }

void alertPrinterStatus(int status) {
  switch (status) {
    // Success and a stop with Esc need no message, and the retry question below has the wording
    // for a silent printer. A status not listed gets the general error.
    case PRINT_OK:
    case PRINT_NOT_ANSWERING:
    case PRINT_STOPPED: return;
    case PRINT_NO_MEMORY: alertMemory("to print."); return;
    case PRINT_TOO_WIDE: alert("Print size is too wide", "for your paper."); return;
    case PRINT_OUT_OF_PAPER: alert("", "Printer is out of paper."); return;
    case PRINT_OUT_OF_INK: alert("Printer is out of ink", "or ribbon."); return;
    default: alert("", "Error while printing."); return;
  }
}

bool askPrinterRetry() { return ask("Can't communicate with", "printer.  Try again?", kButtonYep, kButtonNa); }
