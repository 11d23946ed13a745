#include "core/SystemErrorText.h"

#include <cerrno>
#include <cstring>

namespace galopex {

std::string systemErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return "No existe el fichero o la carpeta";
        case EACCES:
        case EPERM:
            return "Permiso denegado";
        case ENOSPC:
        case EDQUOT:
            return "No queda espacio en el disco";
        case EROFS:
            return "El disco es de solo lectura";
        case ENAMETOOLONG:
            return "Nombre de fichero demasiado largo";
        case EISDIR:
            return "Es una carpeta";
        default:
            return std::strerror(errorNumber);
    }
}

}  // namespace galopex
