#include "cli/Usage.h"

namespace galopex {

std::string usageText() {
    return "Uso: galopex-cli <orden> [opciones]\n"
           "\n"
           "Órdenes:\n"
           "  calculate BASE.xml [--import APUESTAS.txt] [--stop-by percentage|columns]\n"
           "            [--cycles N] [--seconds S] --output SALIDA.txt\n"
           "      Carga la BASE, desarrolla, condiciona y reduce como \"&CALCULAR\" y escribe\n"
           "      las apuestas finales en formato ASCII (010203040506 por línea).\n"
           "      --import       toma como base las apuestas del fichero (Base desde fichero)\n"
           "      --stop-by      parada por porcentaje (por defecto) o por número de columnas\n"
           "      --cycles N     detiene la reducción al completar N ciclos\n"
           "      --seconds S    detiene la reducción a los S segundos (por defecto 10)\n"
           "      --output F     fichero de apuestas que se escribe\n"
           "  --help           muestra esta ayuda\n"
           "\n"
           "Estado de salida: 0 correcto, 1 error, 2 uso incorrecto.\n";
}

}  // namespace galopex
