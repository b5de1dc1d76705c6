#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <chrono>
#include <functional>
#include <memory>

#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal::cli {

// A command line that cannot be run as written (exit code 2).
class EUso : public ErroCargaBal {
 public:
  using ErroCargaBal::ErroCargaBal;
};

// The options of one command: "--nome valor" or "--nome=valor" for the options that take a value,
// "--nome" alone for the switches, and the common switches of every command (Execucao::ChavesComuns;
// -q and --quiet are --silencioso, -v is --detalhes). Anything else (an unknown option, a stray word, an
// option given twice or without its value) is a usage error.
class Opcoes {
 public:
  Opcoes(const QStringList& argumentos, const QStringList& comValor, QStringList semValor);

  bool tem(const QString& nome) const { return m_valores.contains(nome); }
  QString valor(const QString& nome) const { return m_valores.value(nome); }
  // The value of an option the command cannot do without.
  QString obrigatoria(const QString& nome) const;

 private:
  QHash<QString, QString> m_valores;
};

// The long name of a short or alternative spelling of a common switch ("-q" is "--silencioso").
QString NomeLongo(const QString& argumento);

// The output folder as a run takes it: refused (usage error) when its name holds a line break, which
// would make the one-path-per-line list of written files ambiguous.
QString PastaDeSaida(const QString& pasta);

// --esperar SEGUNDOS: how long a run waits for another run writing into the same folder (default 60).
std::chrono::milliseconds EsperaDaOpcao(const Opcoes& opcoes);

// --item N: the item's position in the list, counting from 1 (a usage error otherwise).
int PosicaoDoItem(const QString& texto);
// A usage error when the position `item` is past the `quantidade` items of the load.
void ExigirItemNaCarga(int item, int32_t quantidade);

// The model by its enumeration name ("modToledoMGV5") or its text ("Toledo MGV5").
TVektoCargaBalModelo ModeloDaOpcao(const QString& nome);

// The bytes of the items document; "-" reads standard input. Throws ErroCargaBal when the file
// cannot be read.
QByteArray LerDocumento(const QString& arquivo);

// The document read whole by LerDocumento (with the room after its end that the JSON reader needs)
// and read into items by LerItensJson.
std::unique_ptr<TVektoCargaBalItens> CarregarItens(const QString& arquivo);

}  // namespace cargabal::cli
