#pragma once

#include <QStringList>
#include <QTextStream>

#include "cargabal/modelo/Enumeracoes.h"

namespace cargabal {
class TVektoCargaBal;
}

namespace cargabal::cli {

// Exit codes of every command.
enum CodigoSaida {
  kSaidaSucesso = 0,
  kSaidaRecusa = 1,        // the items were refused or the generator raised an error
  kSaidaUso = 2,           // the command line itself is wrong
  kSaidaCortes = 3,        // some field would reach the scale cut or changed (verificar, --estrito)
  kSaidaPastaOcupada = 4,  // another run kept writing into the same folder for the whole wait
  // The shop's database could not be reached (refused, no answer in time, host not found): a passing
  // outage that a scheduled job may retry, unlike a refusal (1).
  kSaidaBancoInacessivel = 5,
  // A stop signal (SIGINT, SIGTERM, SIGHUP) ended the run: 128 + the signal's number, as shells report it.
  kSaidaSinalBase = 128,
};

// The whole command line without the program name: picks the command and runs it.
int ExecutarCargabal(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);

// Each command receives the arguments that follow its name. Results go to `saida`; messages,
// refusals and the notes of fields that did not fit go to `erros`.
int ComandoGerar(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);
int ComandoVerificar(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);
int ComandoPrevia(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);
int ComandoLer(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);
int ComandoConverter(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);
int ComandoHistorico(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);
// Draws the labels of the items (etiqueta/): needs a QGuiApplication.
int ComandoEtiqueta(const QStringList& argumentos, QTextStream& saida, QTextStream& erros);
// Whether the command line asks for a command that draws (etiqueta), for which the program starts Qt's
// graphical side without a display instead of the plain core application.
bool ComandoDesenha(int argc, char* argv[]);
void EscreverAjuda(QTextStream& saida);

class Execucao;

// What `gerar` does once it has its items (also `converter`): with `estrito`, refuses a load in which a
// field would be cut; then writes the files into `pasta`, lists them and reports what was cut.
int GerarCarga(TVektoCargaBal& carga, const QString& pasta, bool estrito, Execucao& execucao);

// --estrito: when a field of the load would reach the scale otherwise than the items hold, prints the
// notes and the refusal and returns true (the run then writes nothing and ends with kSaidaCortes).
// `listaCompleta` says where to see the notes it does not print (EscreverAvisoNotas).
bool RecusarSeCortaria(TVektoCargaBal& carga, Execucao& execucao, const QString& listaCompleta);

// The files written, one full path per line, on the run's result stream and in its report.
void ListarArquivos(const QStringList& arquivos, Execucao& execucao);

// The model's enumeration name ("modToledoMGV5"), as the report gives it.
QString NomeModelo(TVektoCargaBalModelo modelo);

}  // namespace cargabal::cli
