/*
 * Turns a system error number into the Spanish text shown to the user, by a linear search of a
 * fixed table of errno values. Several numbers share one text, such as EACCES and EPERM, or ENOSPC
 * and EDQUOT. A number absent from the table gets a generic text that carries the number itself.
 */
#include "core/SystemErrorText.h"

#include <cerrno>
#include <utility>

namespace galopex {

namespace {

// Every error a file, a folder, a pipe, a printer spool or memory can give the program.
constexpr std::pair<int, const char*> kDescriptions[] = {
    {ENOENT, "No existe el fichero o la carpeta"},
    {EACCES, "Permiso denegado"},
    {EPERM, "Permiso denegado"},
    {ENOSPC, "No queda espacio en el disco"},
    {EDQUOT, "No queda espacio en el disco"},
    {EROFS, "El disco es de solo lectura"},
    {ENAMETOOLONG, "Nombre de fichero demasiado largo"},
    {EISDIR, "Es una carpeta"},
    {ENOTDIR, "Una parte de la ruta no es una carpeta"},
    {ELOOP, "Demasiados enlaces simbólicos seguidos"},
    {EFBIG, "fichero demasiado grande"},
    {EPIPE, "tubería cerrada"},
    {EIO, "Error de entrada/salida del dispositivo"},
    {EEXIST, "El fichero ya existe"},
    {ENOTEMPTY, "La carpeta no está vacía"},
    {EBUSY, "El fichero o el dispositivo está ocupado"},
    {ETXTBSY, "El fichero está en uso"},
    {EXDEV, "El fichero está en otro disco"},
    {EMLINK, "Demasiados enlaces al fichero"},
    {EMFILE, "Demasiados ficheros abiertos"},
    {ENFILE, "Demasiados ficheros abiertos en el sistema"},
    {ENOMEM, "No queda memoria"},
    {EAGAIN, "Recurso no disponible por ahora"},
    {EINTR, "Operación interrumpida"},
    {EINVAL, "Valor no válido para la operación"},
    {EBADF, "Descriptor de fichero no válido"},
    {ENXIO, "No existe el dispositivo o la dirección"},
    {ENODEV, "No existe el dispositivo"},
    {ESPIPE, "No se puede saltar dentro de una tubería"},
    {EOVERFLOW, "Valor demasiado grande para el tipo de dato"},
    {ESTALE, "El fichero de red ya no es válido"},
    {ETIMEDOUT, "Se agotó el tiempo de espera"},
    {ECONNREFUSED, "Conexión rechazada"},
    {ECONNRESET, "Conexión cortada"},
    {ENOTCONN, "No hay conexión"},
    {EOPNOTSUPP, "Operación no admitida"},
    {ENOTTY, "Operación no válida para el dispositivo"},
    {EFAULT, "Dirección de memoria no válida"},
    {EILSEQ, "Secuencia de caracteres no válida"},
    {ECANCELED, "Operación cancelada"},
    {ENOLCK, "No quedan bloqueos de fichero"},
    {ENOSYS, "Función no disponible en el sistema"},
};

}  // namespace

// Takes any int, including 0 and negative values, which no table entry matches, so they fall
// through to the generic text.
std::string systemErrorText(int errorNumber) {
    // The first entry whose number matches wins, so if two errno names share a value on a
    // platform, the earlier text is used.
    for (const auto& [number, text] : kDescriptions)
        if (number == errorNumber) return text;
    // For example, 9999 gives Error del sistema número 9999, and a negative number keeps its minus
    // sign.
    return "Error del sistema número " + std::to_string(errorNumber);
}

}  // namespace galopex
