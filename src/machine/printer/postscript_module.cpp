#include "machine/printer/postscript_module.h"

namespace machine::printer {

namespace {

// Procedures of the prologue. qppage puts the origin at the top left corner of the
// printable area with one unit a dot and y growing down the page; qpmono and qpcolour
// draw a band of w x h dots at (x, y), a set bit meaning ink.
constexpr char kProcedures[] =
    "/qppage { currentpagedevice /PageSize get 1 get qptop sub qpleft exch translate\n"
    "  72 qphdpi div 72 qpvdpi div neg scale } bind def\n"
    "/qpmono { /qpd exch def /qph exch def /qpw exch def\n"
    "  gsave translate qpw qph scale /DeviceGray setcolorspace\n"
    "  << /ImageType 1 /Width qpw /Height qph /BitsPerComponent 1 /Decode [1 0]\n"
    "     /ImageMatrix [qpw 0 0 qph 0 0] /DataSource qpd >> image grestore } bind def\n"
    "/qpcolour { /qpy exch def /qpm exch def /qpc exch def /qph exch def /qpw exch def\n"
    "  gsave translate qpw qph scale /DeviceRGB setcolorspace\n"
    "  << /ImageType 1 /Width qpw /Height qph /BitsPerComponent 1 /Decode [1 0 1 0 1 0]\n"
    "     /ImageMatrix [qpw 0 0 qph 0 0] /MultipleDataSources true\n"
    "     /DataSource [qpc qpm qpy] >> image grestore } bind def\n";

constexpr int kHexBytesPerLine = 38;

void definition(ModuleOutput& out, const char* name, long value, const char* tail) {
  out.text("/");
  out.text(name);
  out.text(" ");
  out.number(value);
  out.text(tail);
}

void hexString(ModuleOutput& out, const Band& band, int plane) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const size_t count = size_t(band.rows) * size_t(band.bytesPerRow);
  out.put('<');
  for (size_t i = 0; i < count && !out.stopped(); ++i) {
    if (i > 0 && i % kHexBytesPerLine == 0) out.put('\n');
    const uint8_t b = band.planes[size_t(plane)][i];
    out.put(uint8_t(kDigits[b >> 4]));
    out.put(uint8_t(kDigits[b & 15]));
  }
  out.text(">\n");
}

}  // namespace

void PostScriptModule::prologue(ModuleOutput& out) {
  out.text("%!PS-Adobe-3.0\n%%Creator: qUOl-pAINt!\n%%LanguageLevel: 2\n%%EndComments\n");
  out.text("%%BeginProlog\n");
  definition(out, "qphdpi", settings_.horizontalDpi, " def\n");
  definition(out, "qpvdpi", settings_.verticalDpi, " def\n");
  definition(out, "qpleft", settings_.leftMargin, " 72 mul 128 div def\n");
  definition(out, "qptop", settings_.topMargin, " 72 mul 128 div def\n");
  out.text(kProcedures);
  out.text("%%EndProlog\n");
  started_ = true;
}

void PostScriptModule::resetPass(ModuleOutput& out) {
  // A pass that ended without an eject (continuous paper) still owes its page.
  if (pageOpen_) eject(out);
  if (!started_) prologue(out);
}

void PostScriptModule::startPass(ModuleOutput& out) {
  ++page_;
  out.text("%%Page: ");
  out.number(page_);
  out.put(' ');
  out.number(page_);
  out.text("\nqppage\n");
  pageOpen_ = true;
  row_ = 0;
}

void PostScriptModule::band(ModuleOutput& out, const Band& band) {
  if (!pageOpen_) startPass(out);
  out.number(band.leftSkip * 8L);
  out.put(' ');
  out.number(row_);
  out.put(' ');
  out.number(band.bytesPerRow * 8L);
  out.put(' ');
  out.number(band.rows);
  out.put('\n');
  for (int p = 0; p < band.planeCount; ++p) hexString(out, band, p);
  out.text(band.planeCount == 3 ? "qpcolour\n" : "qpmono\n");
  row_ += band.rows;
}

void PostScriptModule::eject(ModuleOutput& out) {
  if (!pageOpen_) return;
  out.text("showpage\n");
  pageOpen_ = false;
}

}  // namespace machine::printer
