/*
 * Builds the warnings that tell where a report or the manual lies when no viewer opened it; lines
 * break with CR LF.
 */
#include "ui/messages/UnopenedFileMessages.h"

namespace galopex {

std::string reportNotShownMessage(const std::string& path) {
    return "AVISO : El fichero se ha generado en:\r\n" + path +
           "\r\npero ningún visor de textos ha podido abrirlo. Puede abrirlo a mano.";
}

std::string manualNotShownMessage(const std::string& path) {
    return "AVISO : El manual está en:\r\n" + path +
           "\r\npero ningún visor de PDF ha podido abrirlo. Puede abrirlo a mano.";
}

}  // namespace galopex
