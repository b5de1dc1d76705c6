/*
 * Writes the truncation reports of the command line. DescreverNota makes one line per note.
 * EscreverAvisoNotas lists the notes on the error stream under a heading with their count.
 * EscreverRelatorio lists them, then a per-file summary built in ResumoArquivo entries: record
 * counts from the load's files, motive counts from the notes, and a closing total over the
 * distinct items affected.
 */
#include "cli/Relatorio.h"

#include <QSet>
#include <array>
#include <map>

#include "cli/TextoLegivel.h"

namespace cargabal::cli {

QString Plural(qsizetype quantidade, const QString& singular, const QString& plural) {
  // Only exactly 1 takes the singular: "0 itens", "1 item", "2 itens".
  return QString::number(quantidade) + u' ' + (quantidade == 1 ? singular : plural);
}

QString DescreverNota(const NotaTruncamento& nota) {
  QString linha = QStringLiteral("item %1 (código %2), %3, %4: '%5' gravado como '%6'")
                      .arg(nota.item)
                      .arg(nota.codigo)
                      .arg(nota.arquivo, nota.campo, ComControlesNomeados(nota.valor),
                           ComControlesNomeados(nota.gravado));
  // Only a negative sign or a character that Windows-1252 lacks gets an explanation. Cut texts and
  // numbers show through the two values alone.
  switch (nota.motivo) {
    case MotivoNota::SinalNegativo:
      linha += QStringLiteral(" (valor negativo)");
      break;
    case MotivoNota::CaractereSemCodigo:
      linha += QStringLiteral(" (caractere que o Windows-1252 não tem, gravado como ?)");
      break;
    case MotivoNota::TextoCortado:
    case MotivoNota::DigitosPerdidos:
      break;
  }
  return linha;
}

void EscreverAvisoNotas(const NotasTruncamento& notas, QTextStream& erros) {
  if (notas.empty()) return;
  erros << QStringLiteral("Atenção: %1 diferente do que os itens contêm:")
               .arg(Plural(static_cast<qsizetype>(notas.size()), QStringLiteral("campo gravado"),
                           QStringLiteral("campos gravados")))
        << '\n';
  for (const NotaTruncamento& nota : notas) erros << DescreverNota(nota) << '\n';
  // The warning is flushed at once rather than left in the stream's buffer.
  erros.flush();
}

namespace {

constexpr int kMotivos = 4;

QString descreverMotivo(MotivoNota motivo, qsizetype quantidade) {
  switch (motivo) {
    case MotivoNota::TextoCortado:
      return Plural(quantidade, QStringLiteral("texto cortado"), QStringLiteral("textos cortados"));
    case MotivoNota::DigitosPerdidos:
      return Plural(quantidade, QStringLiteral("número cortado"), QStringLiteral("números cortados"));
    case MotivoNota::SinalNegativo:
      return Plural(quantidade, QStringLiteral("número negativo"), QStringLiteral("números negativos"));
    case MotivoNota::CaractereSemCodigo:
      return Plural(quantidade, QStringLiteral("texto com caractere trocado por ?"),
                    QStringLiteral("textos com caractere trocado por ?"));
  }
  return QString();
}

struct ResumoArquivo {
  QString nome;
  qsizetype registros = 0;
  std::array<qsizetype, kMotivos> motivos{};
};

}  // namespace

void EscreverRelatorio(const NotasTruncamento& notas, const std::vector<RegistrosDoArquivo>& arquivosDaCarga,
                       QTextStream& saida) {
  for (const NotaTruncamento& nota : notas) saida << DescreverNota(nota) << '\n';
  if (!notas.empty()) saida << '\n';

  // Files in save order, as the run would write them.
  std::map<TipoArquivo, ResumoArquivo> arquivos;
  for (const RegistrosDoArquivo& arquivo : arquivosDaCarga) {
    // Files with no name in this model, or with no records, are left out of the summary.
    if (arquivo.nome.isEmpty() || arquivo.registros == 0) continue;
    ResumoArquivo& resumo = arquivos[arquivo.tipo];
    resumo.nome = arquivo.nome;
    resumo.registros = arquivo.registros;
  }
  QSet<int> itensAfetados;
  for (const NotaTruncamento& nota : notas) {
    // A note can create an entry for a file not added above; that entry keeps 0 records and takes
    // its name from the note.
    ResumoArquivo& resumo = arquivos[nota.tipo];
    resumo.nome = nota.arquivo;
    // Each motive's enumeration value is used as its index into motivos.
    ++resumo.motivos[static_cast<size_t>(nota.motivo)];
    // The items go into a set, so an item with several notes counts once in the total.
    itensAfetados.insert(nota.item);
  }

  saida << "Resumo por arquivo:\n";
  for (const auto& [tipo, resumo] : arquivos) {
    QStringList partes;
    // Only motives with a nonzero count are named; a file with none reads "nada cortado".
    for (int m = 0; m < kMotivos; ++m)
      if (resumo.motivos[m] > 0) partes << descreverMotivo(static_cast<MotivoNota>(m), resumo.motivos[m]);
    saida << "  " << resumo.nome << ": "
          << Plural(resumo.registros, QStringLiteral("registro"), QStringLiteral("registros")) << ", "
          << (partes.isEmpty() ? QStringLiteral("nada cortado") : partes.join(QStringLiteral(", "))) << '\n';
  }
  if (notas.empty()) {
    saida << "Nenhum campo será cortado ou alterado.\n";
  } else {
    saida << QStringLiteral(
                 "Total: %1 em %2; a balança receberá esses valores diferentes do que os itens contêm.")
                 .arg(Plural(static_cast<qsizetype>(notas.size()), QStringLiteral("campo alterado"),
                             QStringLiteral("campos alterados")),
                      Plural(itensAfetados.size(), QStringLiteral("item"), QStringLiteral("itens")))
          << '\n';
  }
}

}  // namespace cargabal::cli
