#pragma once

#include <QString>
#include <QTextStream>
#include <vector>

#include "cargabal/modelo/Notas.h"

namespace cargabal {

// One note as the operator reads it, each value shortened to about 80 characters (Abreviado):
// item 3 (código 1234567), CADTXT.TXT, Descricao: 'QUEIJO MINAS FRESCAL DA SERRA' gravado como 'QUEIJO MINAS
// FRESCAL D'
QString DescreverNota(const NotaTruncamento& nota);

// How many notes `gerar` and `exportar` print; `verificar` lists them all.
inline constexpr int kNotasNoAviso = 20;

// Where `gerar` sends the reader for the notes it does not print.
inline constexpr char16_t kListaCompletaVerificar[] =
    u"cargabal verificar, com o mesmo modelo e os mesmos itens";

// The heading of a run's notes: "Atenção: 3 campos gravados diferente do que os itens contêm e 1 aviso
// sobre a etiqueta", or "Aviso: 2 avisos sobre a etiqueta" when nothing changes; empty without notes.
QString CabecalhoNotas(const NotasTruncamento& notas);

// What `gerar` (and `exportar`) print on standard error after the list of files: the heading, the
// first `limite` notes (and where to see the rest: `listaCompleta`; all of them when `limite` is
// negative), then the notes per file. Prints nothing when there is no note. The window shows the same
// after "Gerar".
void EscreverAvisoNotas(const NotasTruncamento& notas, QTextStream& erros,
                        const QString& listaCompleta = QString::fromUtf16(kListaCompletaVerificar),
                        int limite = kNotasNoAviso);

// A file of the run and the records it would get.
struct RegistrosDoArquivo {
  TipoArquivo tipo;
  QString nome;
  qsizetype registros;
};

// The report of `verificar`: one line per note, then per file the records it would get and what in
// them would be cut, then the total. `arquivos` in save order.
void EscreverRelatorio(const NotasTruncamento& notas, const std::vector<RegistrosDoArquivo>& arquivos,
                       QTextStream& saida);

// The fields the scale receives otherwise than the items hold. A control character in a field that is
// also cut gives two notes of one field.
qsizetype CamposAlterados(const NotasTruncamento& notas);

// "1 campo", "3 campos".
QString Plural(qsizetype quantidade, const QString& singular, const QString& plural);

}  // namespace cargabal
