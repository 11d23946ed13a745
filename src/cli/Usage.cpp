#include "cli/Usage.h"

#include "cli/CommandRegistry.h"

namespace galopex {

namespace {

const char* kNotes =
    "\n"
    "Un nombre de fichero que empieza por \"-\" va tras \"--\"; --help, en cualquier lugar,\n"
    "muestra la ayuda de la orden. Un valor que empieza por \"--\" se da unido a su\n"
    "opción: --name=--TEXTO.\n"
    "--progress muestra el avance: en un terminal una barra; si no, una línea \"tramo NN %\"\n"
    "cada vez que crece el porcentaje. En calculate y guarantees el primer Ctrl+C detiene el\n"
    "proceso como \"Detener\"; el segundo termina en el acto.\n"
    "Estado de salida: 0 correcto, 1 error, 2 uso incorrecto.\n";

}  // namespace

std::string usageText() {
    std::string text = "Uso: galopex-cli <orden> [opciones]\n\nÓrdenes:\n";
    for (const CliCommand& command : cliCommands()) text += command.usage;
    return text + "  --help           muestra esta ayuda\n" + kNotes;
}

std::string usageText(const std::string& command) {
    const CliCommand* found = findCliCommand(command);
    if (!found) return usageText();
    return std::string("Uso: galopex-cli ") + found->name + "\n\n" + found->usage + kNotes;
}

}  // namespace galopex
