#pragma once

#include <string>

namespace galopex {

// Where a print goes: an installed printer by its device name, or a PDF file for a user
// without a printer ("Archivo PDF" in the printer list).
struct PrintDestination {
    enum class Kind { Printer, PdfFile };
    Kind kind = Kind::Printer;
    std::string name;  // the printer's device name, or the PDF file's path

    static PrintDestination printer(std::string device) {
        return {Kind::Printer, std::move(device)};
    }
    static PrintDestination pdfFile(std::string path) { return {Kind::PdfFile, std::move(path)}; }
};

// The list entry that stands for a PDF file instead of a printer.
inline constexpr const char* kPdfFileEntry = "Archivo PDF";

}  // namespace galopex
