/*
 * Builds the help text from a table of each command's usage lines. The full text joins every entry
 * in table order between a heading and the shared notes, while a single command's text shows only
 * its own lines. The same table decides which words are commands, so one new entry makes a command
 * both recognised and documented. The array's declared size of 9 has to be raised with each new
 * entry.
 */
#include "cli/Usage.h"

#include <array>
#include <utility>

namespace galopex {

namespace {

// Each command's lines of the usage text, in the order the full text lists them.
const std::array<std::pair<const char*, const char*>, 9> kCommandUsage = {{
    {"calculate",
     "  calculate BASE.xml [--import APUESTAS.txt] [--stop-by percentage|columns]\n"
     "            [--cycles N] [--seconds S] [--optimize S] --output SALIDA.txt\n"
     "      Carga la BASE, desarrolla, condiciona y reduce como \"&CALCULAR\" y escribe\n"
     "      las apuestas finales en formato ASCII (010203040506 por línea).\n"
     "      --import       toma como base las apuestas del fichero (Base desde fichero)\n"
     "      --stop-by      parada por porcentaje (por defecto) o por número de columnas\n"
     "      --cycles N     detiene la reducción al completar N ciclos\n"
     "      --seconds S    detiene la reducción a los S segundos (por defecto 10)\n"
     "      --optimize S   tras los ciclos, acorta la lista durante S segundos (como\n"
     "                     \"Optimizar\"; sin la opción, lo que diga la BASE)\n"
     "      --output F     fichero de apuestas que se escribe\n"},
    {"scrutiny",
     "  scrutiny APUESTAS.txt --winning 010203040506 [--report FICHERO]\n"
     "      Escruta las apuestas del fichero contra la columna ganadora (12 cifras, de 01\n"
     "      a 20 por carrera), muestra los premios y escribe el informe de apuestas\n"
     "      premiadas (por defecto GALOPEX_PREMIOS.txt en la carpeta del programa).\n"},
    {"analysis",
     "  analysis APUESTAS.txt [--percent] [--report FICHERO]\n"
     "      Cuenta los caballos de cada carrera en las apuestas del fichero, muestra las\n"
     "      gemelas con sus apariciones y escribe el informe de análisis (por defecto\n"
     "      GALOPEX_ANALISIS.txt). Con --percent el informe lleva porcentajes con el\n"
     "      separador decimal de la configuración regional.\n"},
    {"guarantees",
     "  guarantees APUESTAS.txt --base BASE.xml [--universe total|conditioned]\n"
     "             [--report INFORME.txt]\n"
     "      Calcula las garantías de las apuestas sobre el sistema TOTAL (por defecto) o\n"
     "      CONDICIONADO de la BASE, muestra el resumen y escribe el informe tabulado\n"
     "      (por defecto GALOPEX_GARANTIAS.txt en la carpeta del programa).\n"},
    {"probabilities",
     "  probabilities APUESTAS.txt --base BASE.xml [--report FICHERO]\n"
     "      Con las probabilidades de la BASE, calcula la probabilidad de cada categoría\n"
     "      de premio (5+C, 5, 4+C, 4) y de algún premio de las apuestas del fichero,\n"
     "      contando todos los resultados, y las escribe también en FICHERO si se pide.\n"},
    {"summary",
     "  summary BASE.xml [--import APUESTAS.txt] [--report FICHERO]\n"
     "      Carga la BASE como \"Abrir una BASE\" (con --import, como \"Base desde\n"
     "      fichero\" y el botón \"Ascii\") y escribe el resumen GALOPEX_RESUMEN.txt\n"
     "      (o FICHERO).\n"},
    {"own-system",
     "  own-system SISTEMA.txt --base BASE.xml --output SALIDA.txt\n"
     "      Traslada el sistema propio a los caballos marcados en la BASE y escribe las\n"
     "      apuestas generadas en formato ASCII.\n"},
    {"coupons",
     "  coupons APUESTAS.txt (--pdf SALIDA.pdf | --printer IMPRESORA) [--from F] [--to L]\n"
     "          [--no-header] [--name TEXTO] [--top T] [--left L]\n"
     "      Imprime las apuestas del fichero en boletos, uno por apuesta, como el panel de\n"
     "      impresión. Con --pdf, un fichero PDF con una página por boleto.\n"
     "      --from, --to   intervalo de boletos (por defecto todos)\n"
     "      --no-header    sin cabecera ni número de boleto\n"
     "      --name         nombre de la combinación (por defecto el del fichero)\n"
     "      --top, --left  márgenes superior e izquierdo en twips (1440 por pulgada);\n"
     "                     por defecto los guardados en config_imp.txt\n"},
    {"coupon-summary",
     "  coupon-summary BASE.xml [--import APUESTAS.txt]\n"
     "                 (--pdf SALIDA.pdf | --printer IMPRESORA)\n"
     "      Imprime la hoja de resumen de la combinación.\n"},
}};

// Appended after the command lines in both the full and the single-command text, and starts with a
// blank line to set it apart.
const char* kNotes =
    "\n"
    "Un nombre de fichero que empieza por \"-\" va tras \"--\"; --help, en cualquier lugar,\n"
    "muestra la ayuda de la orden.\n"
    "Estado de salida: 0 correcto, 1 error, 2 uso incorrecto.\n";

}  // namespace

std::string usageText() {
    std::string text = "Uso: galopex-cli <orden> [opciones]\n\nÓrdenes:\n";
    // The command name is unused here, and only each entry's text is appended.
    for (const auto& [command, lines] : kCommandUsage) text += lines;
    // The --help line closes the list because it belongs to the program rather than to a table
    // entry.
    return text + "  --help           muestra esta ayuda\n" + kNotes;
}

// For a known name, gives a heading with that command, a blank line, its lines and the notes,
// without the program's --help line; for example "summary" gives "Uso: galopex-cli summary"
// followed by the summary entry.
std::string usageText(const std::string& command) {
    for (const auto& [name, lines] : kCommandUsage)
        if (command == name)
            return std::string("Uso: galopex-cli ") + name + "\n\n" + lines + kNotes;
    // An unknown name falls back to the full text rather than an error, so any word still gets
    // help.
    return usageText();
}

// Recognises exactly the names in the usage table, compared case-sensitively against the whole
// word, so "Summary" or "sum" is not a command.
bool isCommand(const std::string& word) {
    for (const auto& [name, lines] : kCommandUsage)
        if (word == name) return true;
    return false;
}

}  // namespace galopex
