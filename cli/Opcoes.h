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
// "--nome" alone for the switches. Anything else (an unknown option, a stray word, an option given
// twice or without its value) is a usage error.
class Opcoes {
 public:
  Opcoes(const QStringList& argumentos, const QStringList& comValor, const QStringList& semValor);

  bool tem(const QString& nome) const { return m_valores.contains(nome); }
  QString valor(const QString& nome) const { return m_valores.value(nome); }
  // The value of an option the command cannot do without.
  QString obrigatoria(const QString& nome) const;

 private:
  QHash<QString, QString> m_valores;
};

// Runs the body of a command and turns what it throws into what the user sees: a usage error
// prints the reason and a pointer to the help (exit 2); a folder kept busy by another run prints its
// message (exit 4); any other error prints its message exactly as it was raised (exit 1).
int ExecutarComando(const QString& comando, QTextStream& erros, const std::function<int()>& corpo);

// The output folder as a run takes it: refused (usage error) when its name holds a line break, which
// would make the one-path-per-line list of written files ambiguous.
QString PastaDeSaida(const QString& pasta);

// --esperar SEGUNDOS: how long a run waits for another run writing into the same folder (default 60).
std::chrono::milliseconds EsperaDaOpcao(const Opcoes& opcoes);

// The model by its enumeration name ("modToledoMGV5") or its text ("Toledo MGV5").
TVektoCargaBalModelo ModeloDaOpcao(const QString& nome);

// The bytes of the items document; "-" reads standard input. Throws ErroCargaBal when the file
// cannot be read.
QByteArray LerDocumento(const QString& arquivo);

// The document read whole by LerDocumento (with the room after its end that the JSON reader needs)
// and read into items by LerItensJson.
std::unique_ptr<TVektoCargaBalItens> CarregarItens(const QString& arquivo);

}  // namespace cargabal::cli
