/*
 * Holds the fixed table of galopex-cli commands, each pairing a name, its usage lines and the
 * function that runs it, and exposes it for dispatch and help. findCliCommand searches the table
 * by exact name, and cliCommands hands out the whole table in its declared order. The printing
 * commands are always listed, but their run pointer is set only when GALOPEX_CLI_PRINTS is
 * defined, so a caller must test run for null before calling it. The usage strings are text for
 * the help and do not drive parsing; each run function declares its own options to its
 * CommandLine.
 */
#include "cli/CommandRegistry.h"

#include "cli/AnalysisCommand.h"
#include "cli/CalculateCommand.h"
#ifdef GALOPEX_CLI_PRINTS
#include "cli/CouponSummaryCommand.h"
#include "cli/CouponsCommand.h"
#endif
#include "cli/GuaranteesCommand.h"
#include "cli/OwnSystemCommand.h"
#include "cli/ProbabilitiesCommand.h"
#include "cli/ScrutinyCommand.h"
#include "cli/SummaryCommand.h"

namespace galopex {

namespace {

// A build without printing still lists the printing commands, but cannot run them.
#ifdef GALOPEX_CLI_PRINTS
constexpr CliCommand::Run kCouponsRun = runCouponsCommand;
// Both printing entries switch on the same macro that decides whether their headers are included,
// so the functions are referenced only when they are declared.
constexpr CliCommand::Run kCouponSummaryRun = runCouponSummaryCommand;
#else
// With a null pointer the command is still found by name and its usage is still shown; only
// running it is impossible.
constexpr CliCommand::Run kCouponsRun = nullptr;
// These stay constexpr like the other branch, so the table's initializer has the same form in both
// builds.
constexpr CliCommand::Run kCouponSummaryRun = nullptr;
#endif

// In the order the usage text lists them.
const CliCommand kCommands[] = {
    {"calculate",
     "  calculate BASE.xml [--import APUESTAS.txt] [--stop-by percentage|columns]\n"
     "            [--cycles N] [--seconds S] [--optimize S] [--optimize-steps N]\n"
     "            [--threads N] [--progress] --output SALIDA.txt\n"
     "      Carga la BASE, desarrolla, condiciona y reduce como \"&CALCULAR\" y escribe\n"
     "      las apuestas finales en formato ASCII (010203040506 por línea).\n"
     "      --import       toma como base las apuestas del fichero (Base desde fichero)\n"
     "      --stop-by      parada por porcentaje (por defecto) o por número de columnas\n"
     "      --cycles N     detiene la reducción al completar N ciclos\n"
     "      --seconds S    detiene la reducción a los S segundos (por defecto 10)\n"
     "      --optimize S   tras los ciclos, acorta la lista durante S segundos de\n"
     "                     procesador de cada búsqueda (como \"Optimizar\"; 0: sin\n"
     "                     optimizar; sin la opción, lo que diga la BASE) e imprime el\n"
     "                     Mínimo posible\n"
     "      --optimize-steps N  acorta la lista con N pasos de cada búsqueda: la\n"
     "                     misma lista en cualquier máquina\n"
     "      --threads N    búsquedas a la vez al acortar (por defecto, una por núcleo)\n"
     "      --progress     muestra el avance en la salida de errores\n"
     "      --output F     fichero de apuestas que se escribe\n",
     runCalculateCommand},
    {"scrutiny",
     "  scrutiny APUESTAS.txt --winning 010203040506 [--report FICHERO] [--progress]\n"
     "      Escruta las apuestas del fichero contra la columna ganadora (12 cifras, de 01\n"
     "      a 20 por carrera), muestra los premios y escribe el informe de apuestas\n"
     "      premiadas (por defecto GALOPEX_PREMIOS.txt en la carpeta del programa).\n",
     runScrutinyCommand},
    {"analysis",
     "  analysis APUESTAS.txt [--percent] [--report FICHERO] [--progress]\n"
     "      Cuenta los caballos de cada carrera en las apuestas del fichero, muestra las\n"
     "      gemelas con sus apariciones y escribe el informe de análisis (por defecto\n"
     "      GALOPEX_ANALISIS.txt). Con --percent el informe lleva porcentajes con el\n"
     "      separador decimal de la configuración regional.\n",
     runAnalysisCommand},
    {"guarantees",
     "  guarantees APUESTAS.txt --base BASE.xml [--universe total|conditioned]\n"
     "             [--report INFORME.txt] [--progress]\n"
     "      Calcula las garantías de las apuestas sobre el sistema TOTAL (por defecto) o\n"
     "      CONDICIONADO de la BASE, muestra el resumen y escribe el informe tabulado\n"
     "      (por defecto GALOPEX_GARANTIAS.txt en la carpeta del programa).\n",
     runGuaranteesCommand},
    {"probabilities",
     "  probabilities APUESTAS.txt --base BASE.xml [--report FICHERO]\n"
     "      Con las probabilidades de la BASE, calcula la probabilidad de cada categoría\n"
     "      de premio (5+C, 5, 4+C, 4) y de algún premio de las apuestas del fichero,\n"
     "      contando todos los resultados, y las escribe también en FICHERO si se pide.\n",
     runProbabilitiesCommand},
    {"summary",
     "  summary BASE.xml [--import APUESTAS.txt] [--report FICHERO]\n"
     "      Carga la BASE como \"Abrir una BASE\" (con --import, como \"Base desde\n"
     "      fichero\" y el botón \"Ascii\") y escribe el resumen GALOPEX_RESUMEN.txt\n"
     "      (o FICHERO).\n",
     runSummaryCommand},
    {"own-system",
     "  own-system SISTEMA.txt --base BASE.xml --output SALIDA.txt [--progress]\n"
     "      Traslada el sistema propio a los caballos marcados en la BASE y escribe las\n"
     "      apuestas generadas en formato ASCII.\n",
     runOwnSystemCommand},
    {"coupons",
     "  coupons APUESTAS.txt (--pdf SALIDA.pdf | --printer IMPRESORA) [--from F] [--to L]\n"
     "          [--no-header] [--name TEXTO] [--top T] [--left L] [--progress]\n"
     "      Imprime las apuestas del fichero en boletos, uno por apuesta, como el panel de\n"
     "      impresión. Con --pdf, un fichero PDF con una página por boleto.\n"
     "      --from, --to   intervalo de boletos (por defecto todos)\n"
     "      --no-header    sin cabecera ni número de boleto\n"
     "      --name         nombre de la combinación (por defecto el del fichero)\n"
     "      --top, --left  márgenes superior e izquierdo en twips (1440 por pulgada);\n"
     "                     por defecto los guardados en config_imp.txt\n"
     "      --progress     muestra el boleto que se imprime; Ctrl+C para tras él\n",
     kCouponsRun},
    {"coupon-summary",
     "  coupon-summary BASE.xml [--import APUESTAS.txt]\n"
     "                 (--pdf SALIDA.pdf | --printer IMPRESORA)\n"
     "      Imprime la hoja de resumen de la combinación; sin --import, con las apuestas\n"
     "      que da el cálculo de la BASE.\n",
     kCouponSummaryRun},
};

}  // namespace

// The span views the static array without copying, so it stays valid for the whole program and
// yields the entries in the order of kCommands.
std::span<const CliCommand> cliCommands() {
    return kCommands;
}

// This is a linear search with an exact, case-sensitive comparison, so "Calculate" or a prefix
// such as "calc" finds nothing. The first entry whose name matches wins, so names in the table
// must stay distinct.
const CliCommand* findCliCommand(const std::string& name) {
    for (const CliCommand& command : kCommands)
        if (name == command.name) return &command;
    // An unknown name, including an empty one, gives null.
    return nullptr;
}

}  // namespace galopex
