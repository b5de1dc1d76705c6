#pragma once

// Reading a file of a load folder (a load file, the record of what was sent, the history, the
// replacement journal) whole and bounded, refusing anything that is not a regular file.

#include <QByteArray>
#include <QString>
#include <functional>

namespace cargabal {

// The largest file the programs read from a load folder (a load file, the record of what was sent, the
// replacement journal): 2 GiB. The largest file of a load of a million items of any layout, every field
// filled to its width, is about 1 GB (Urano S PRODUTOS.TXT, at most 1,014 bytes an item with its recipe);
// the record of a million products is far smaller. A larger file is refused before any of it is read.
inline constexpr qint64 kMaiorArquivoDaPasta = qint64(2) << 30;

// Reads a file of a load folder whole into memory. Only a regular file (or a link to one) is read: a FIFO,
// a device, a folder or a socket under that name is refused without waiting on it, and so is a file
// larger than `limite`, or one that changes size while it is read (another program writing it). Throws
// ECargaDanificada naming the file.
QByteArray LerArquivoDaPasta(const QString& caminho, qint64 limite = kMaiorArquivoDaPasta);
// For the tests: called once the file is open and measured, before its bytes are read.
extern std::function<void(const QString& caminho)> AntesDeLerArquivo;

}  // namespace cargabal
