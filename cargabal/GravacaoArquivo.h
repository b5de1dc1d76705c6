#pragma once

#include <QByteArray>
#include <QString>

namespace cargabal {

// Writes the whole file or nothing: the bytes go to a temporary file beside the target, which is
// renamed over it only when every byte has been written. Throws EErroGravacao with a Portuguese
// message naming the file and the reason; the old file then stays as it was and no temporary file
// is left behind.
void GravarArquivoInteiro(const QString& caminho, const QByteArray& conteudo);

}  // namespace cargabal
