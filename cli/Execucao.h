#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>

#include "cargabal/modelo/ErroComMensagem.h"
#include "cargabal/modelo/Notas.h"

namespace cargabal::cli {

// An error that ends the run with an exit code of its own (a database that cannot be reached: 5).
class ESaida : public ErroComMensagem {
 public:
  ESaida(const QString& mensagem, int codigo) : ErroComMensagem(mensagem), m_codigo(codigo) {}
  int codigo() const { return m_codigo; }

 private:
  int m_codigo;
};

class Opcoes;

// One run of a command and what every command shares: the common options and the streams they choose,
// and the JSON report.
//   -q, --quiet, --silencioso  nothing but the errors (and the report) is written: no file list, no notes,
//                              no count;
//   -v, --detalhes             the log's debug and info lines on standard error;
//   --relatorio json           (gerar, verificar, converter, exportar) a JSON object on standard output at
//                              the end, success or failure; the lines for a person go to standard error.
class Execucao {
 public:
  Execucao(const QString& comando, QTextStream& saida, QTextStream& erros);
  ~Execucao();
  Execucao(const Execucao&) = delete;
  Execucao& operator=(const Execucao&) = delete;

  // The switches every command's Opcoes accept; -q and -v are their short names.
  static QStringList ChavesComuns();
  // The option of the commands that write a report.
  static QString OpcaoRelatorio() { return QStringLiteral("relatorio"); }

  // Takes the common options of the command's parsed options (throws EUso on a report other than json).
  void Configurar(const Opcoes& opcoes);

  // What the command tells a person it did (files written, verificar's report, changed products):
  // standard output; standard error when the report takes standard output; nowhere when quiet.
  QTextStream& Resultado();
  // Notices (fields cut, counts, things left out): standard error, nowhere when quiet.
  QTextStream& Avisos();
  // Refusals and errors: always standard error.
  QTextStream& Erros() { return m_erros; }
  bool ComRelatorio() const { return m_comRelatorio; }
  bool Silenciosa() const { return m_silenciosa; }

  // The members the command adds to its report ("modelo", "itens" ...).
  void Informar(const QString& chave, const QJsonValue& valor) { m_relatorio.insert(chave, valor); }
  // "arquivos": each file written with its full path and size in bytes.
  void InformarArquivos(const QStringList& arquivos);
  // "notas" and their counts (see NotasEmJson).
  void InformarNotas(const NotasTruncamento& notas);

  // Runs the body: a usage error prints the reason and a pointer to the help (exit 2), a folder kept
  // busy by another run its message (exit 4), a database that could not be reached its message (exit 5),
  // any other error its message exactly as it was raised (exit 1). Then writes the report, with the
  // exit code and the error's message, when one was asked for.
  int Executar(const std::function<int()>& corpo);

 private:
  int terminar(int codigo, const QString& erro);

  QString m_comando;
  QTextStream& m_saida;
  QTextStream& m_erros;
  std::unique_ptr<QIODevice> m_descarte;
  std::unique_ptr<QTextStream> m_nada;
  bool m_silenciosa = false;
  bool m_comRelatorio = false;
  QJsonObject m_relatorio;
};

// The notes of a run as the report carries them: "notas" (item, código, arquivo, campo, valor, gravado,
// motivo, alteraValor), "camposAlterados" (fields the scale receives otherwise than the items hold) and
// "avisosEtiqueta".
QJsonObject NotasEmJson(const NotasTruncamento& notas);

}  // namespace cargabal::cli
