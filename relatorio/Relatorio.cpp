/*
 * Turns a run's truncation notes into text for the operator. DescreverNota writes one line per
 * note. The summaries count notes per file and per motive, and the headings and totals count
 * fields and items. A note whose motive AlteraValor accepts counts as an altered field, and any
 * other as a label warning. EscreverAvisoNotas prints a limited list with per-file counts from the
 * notes alone, while EscreverRelatorio prints every note and adds each file's record count from
 * the load.
 */
#include "relatorio/Relatorio.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <map>

#include "relatorio/TextoLegivel.h"

namespace cargabal {

// Only a quantity of exactly 1 takes the singular: 0 gives "0 campos" and 1 gives "1 campo".
QString Plural(qsizetype quantidade, const QString& singular, const QString& plural) {
  return QString::number(quantidade) + u' ' + (quantidade == 1 ? singular : plural);
}

namespace {

// Abreviado with its default limit names control characters and ends a long value with its length.
QString entreAspas(QStringView texto) {
  return u'\'' + Abreviado(texto) + u'\'';
}

// A label line as the scale prints it: the blanks that fill it are not seen.
QString linhaEtiqueta(QStringView campo, int linha) {
  // Line n starts n label widths into the field, and mid clamps, so a field too short for the
  // second line gives an empty one; only spaces are dropped from the end.
  QStringView texto = campo.mid(qsizetype{linha} * kLarguraLinhaEtiqueta, kLarguraLinhaEtiqueta);
  while (texto.endsWith(u' ')) texto.chop(1);
  return texto.toString();
}

// Why an EAN was cut although its field holds an EAN-13 without its check digit.
QString motivoEan(const QString& ean) {
  // The first character outside '0'–'9' decides; a field of only digits is blamed on its length,
  // e.g. "12345" gives "tem 5 dígitos, não 13".
  for (QChar c : ean)
    if (c < u'0' || c > u'9') return QStringLiteral("não é um EAN-13: tem caractere que não é dígito");
  return QStringLiteral("não é um EAN-13: tem %1 dígitos, não 13").arg(ean.size());
}

}  // namespace

QString DescreverNota(const NotaTruncamento& nota) {
  // The two-argument arg fills %3 with the file and %4 with the field: "item 3 (código 1234567),
  // CADTXT.TXT, Descricao: ".
  QString linha = QStringLiteral("item %1 (código %2), %3, %4: ")
                      .arg(nota.item)
                      .arg(nota.codigo)
                      .arg(nota.arquivo, nota.campo);
  // A broken word shows the first two label lines cut from the stored value instead of the stored
  // value whole, and takes no reason from the switch.
  if (nota.motivo == MotivoNota::PalavraPartida)
    return linha + entreAspas(nota.valor) + QStringLiteral(" sai na etiqueta como ") +
           entreAspas(linhaEtiqueta(nota.gravado, 0)) + QStringLiteral(" / ") +
           entreAspas(linhaEtiqueta(nota.gravado, 1)) +
           QStringLiteral(" (palavra partida entre as linhas da etiqueta)");

  // Every other motive shares this quoted original and stored value and appends its reason;
  // TextoCortado and DigitosPerdidos append none.
  linha += entreAspas(nota.valor) + QStringLiteral(" gravado como ") + entreAspas(nota.gravado);
  switch (nota.motivo) {
    case MotivoNota::SinalNegativo:
      return linha + QStringLiteral(" (valor negativo)");
    case MotivoNota::CaractereSemCodigo:
      return linha + QStringLiteral(" (caractere que o Windows-1252 não tem, gravado como ?)");
    case MotivoNota::CaractereControle:
      return linha + QStringLiteral(" (caractere de controle gravado como branco)");
    case MotivoNota::EanDigitoVerificador:
      return linha + QStringLiteral(" (dígito verificador não confere)");
    case MotivoNota::EanMalFormado:
      return linha + QStringLiteral(" (") + motivoEan(nota.valor) + u')';
    case MotivoNota::ValidadeForaDaFaixa:
      return linha + QStringLiteral(" (a balança não aceita esta validade: vai de 0 a 990 dias)");
    case MotivoNota::ValidadeEspecial:
      return linha + QStringLiteral(" (a balança lê 998 e 999 como códigos especiais, não como dias)");
    case MotivoNota::ValidadeEmMeses: {
      // toLongLong gives 0 for a value that is not a whole number; "3" gives " (3 meses sai como 3
      // dias)" and "1" gives "1 mês sai como 1 dia".
      const qsizetype n = nota.valor.toLongLong();
      return linha + QStringLiteral(" (%1 sai como %2)")
                         .arg(Plural(n, QStringLiteral("mês"), QStringLiteral("meses")),
                              Plural(n, QStringLiteral("dia"), QStringLiteral("dias")));
    }
    case MotivoNota::EanCurto:
      // Only a value of exactly 8 characters gets the EAN-8 wording; any other length gets the
      // 12-digit one.
      return linha + (nota.valor.size() == 8
                          ? QStringLiteral(" (um EAN-8 no campo do EAN-13: a balança lê outro código)")
                          : QStringLiteral(" (12 dígitos no campo do EAN-13 sem o dígito verificador: se for "
                                           "um UPC-A, a balança lê outro código)"));
    case MotivoNota::EanAusente:
      return linha + QStringLiteral(" (item vendido por EAN-13 sem EAN do fornecedor)");
    case MotivoNota::TextoCortado:
    case MotivoNota::DigitosPerdidos:
    case MotivoNota::PalavraPartida:
      break;
  }
  return linha;
}

namespace {

// The count phrase of each motive for the per-file summary and the label total, e.g. 2
// TextoCortado notes give "2 textos cortados".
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
    case MotivoNota::CaractereControle:
      return Plural(quantidade, QStringLiteral("texto com caractere de controle trocado por branco"),
                    QStringLiteral("textos com caractere de controle trocado por branco"));
    case MotivoNota::EanDigitoVerificador:
      return Plural(quantidade, QStringLiteral("EAN com dígito verificador que não confere"),
                    QStringLiteral("EANs com dígito verificador que não confere"));
    case MotivoNota::EanMalFormado:
      return Plural(quantidade, QStringLiteral("EAN que não é um EAN-13"),
                    QStringLiteral("EANs que não são EAN-13"));
    case MotivoNota::ValidadeForaDaFaixa:
      return Plural(quantidade, QStringLiteral("validade que a balança não aceita"),
                    QStringLiteral("validades que a balança não aceita"));
    case MotivoNota::ValidadeEspecial:
      return Plural(quantidade, QStringLiteral("validade lida como código especial"),
                    QStringLiteral("validades lidas como código especial"));
    case MotivoNota::PalavraPartida:
      return Plural(quantidade, QStringLiteral("descrição com palavra partida entre as linhas da etiqueta"),
                    QStringLiteral("descrições com palavra partida entre as linhas da etiqueta"));
    case MotivoNota::ValidadeEmMeses:
      return Plural(quantidade, QStringLiteral("validade em meses que sai como dias"),
                    QStringLiteral("validades em meses que saem como dias"));
    case MotivoNota::EanCurto:
      return Plural(quantidade, QStringLiteral("EAN de 8 ou 12 dígitos"),
                    QStringLiteral("EANs de 8 ou 12 dígitos"));
    case MotivoNota::EanAusente:
      return Plural(quantidade, QStringLiteral("item vendido por EAN-13 sem EAN"),
                    QStringLiteral("itens vendidos por EAN-13 sem EAN"));
  }
  return QString();
}

// Per file of a summary: its name, its record count, and how many notes of each motive it got,
// indexed by the motive's integer value and starting at zero.
struct ResumoArquivo {
  QString nome;
  qsizetype registros = -1;  // unknown where the run kept no records
  std::array<qsizetype, kQuantidadeMotivosNota> motivos{};
};

// "CADTXT.TXT: 5 registros, 1 texto cortado; 1 descrição com palavra partida entre as linhas da
// etiqueta": what changes first, then, apart, what only tells how the label will look.
void escreverResumo(const std::map<TipoArquivo, ResumoArquivo>& arquivos, QTextStream& saida) {
  saida << "Resumo por arquivo:\n";
  // The map is ordered by TipoArquivo, so files come in that enumeration's order. Within a line,
  // motives come in enumerator order, with the value-changing ones before the warnings.
  for (const auto& [tipo, resumo] : arquivos) {
    QStringList alteracoes, avisos;
    for (int m = 0; m < kQuantidadeMotivosNota; ++m) {
      if (resumo.motivos[m] == 0) continue;
      const auto motivo = static_cast<MotivoNota>(m);
      (AlteraValor(motivo) ? alteracoes : avisos) << descreverMotivo(motivo, resumo.motivos[m]);
    }
    QString linha = QStringLiteral("  ") + resumo.nome + QStringLiteral(": ");
    // A count of -1 (no record count known, as in EscreverAvisoNotas) leaves the records out of
    // the line.
    if (resumo.registros >= 0)
      linha += Plural(resumo.registros, QStringLiteral("registro"), QStringLiteral("registros")) +
               QStringLiteral(", ");
    // With no value-changing note the line still says "nada cortado", even when warnings follow
    // the semicolon.
    linha += alteracoes.isEmpty() ? QStringLiteral("nada cortado") : alteracoes.join(QStringLiteral(", "));
    if (!avisos.isEmpty()) linha += QStringLiteral("; ") + avisos.join(QStringLiteral(", "));
    saida << linha << '\n';
  }
}

void contarNotas(const NotasTruncamento& notas, std::map<TipoArquivo, ResumoArquivo>& arquivos) {
  for (const NotaTruncamento& nota : notas) {
    // operator[] adds a file first met in a note with registros -1; its name is the file name the
    // note carries.
    ResumoArquivo& resumo = arquivos[nota.tipo];
    resumo.nome = nota.arquivo;
    ++resumo.motivos[static_cast<size_t>(nota.motivo)];
  }
}

}  // namespace

// Counts value-changing fields, not notes: the first such note always counts because `anterior`
// starts null.
qsizetype CamposAlterados(const NotasTruncamento& notas) {
  qsizetype campos = 0;
  const NotaTruncamento* anterior = nullptr;
  for (const NotaTruncamento& nota : notas) {
    // Warnings are skipped without moving `anterior`, so a warning between two notes of one field
    // does not split them.
    if (!AlteraValor(nota.motivo)) continue;
    // A control-character note right after a value-changing note of the same item, file type and
    // field adds no field: a cut Descricao with a control character gives two notes and counts 1.
    const bool mesmoCampo = nota.motivo == MotivoNota::CaractereControle && anterior &&
                            anterior->item == nota.item && anterior->tipo == nota.tipo &&
                            anterior->campo == nota.campo;
    if (!mesmoCampo) ++campos;
    anterior = &nota;
  }
  return campos;
}

namespace {

qsizetype avisosEtiqueta(const NotasTruncamento& notas) {
  return std::count_if(notas.begin(), notas.end(),
                       [](const NotaTruncamento& n) { return !AlteraValor(n.motivo); });
}

}  // namespace

QString CabecalhoNotas(const NotasTruncamento& notas) {
  // Without notes the heading is empty. Since the first value-changing note always counts,
  // alterados is 0 only when every note is a warning, so the "Aviso" form always counts at least
  // one.
  if (notas.empty()) return QString();
  const qsizetype alterados = CamposAlterados(notas);
  const qsizetype avisos = avisosEtiqueta(notas);
  const QString textoAvisos =
      Plural(avisos, QStringLiteral("aviso sobre a etiqueta"), QStringLiteral("avisos sobre a etiqueta"));
  if (alterados > 0)
    return QStringLiteral("Atenção: %1 diferente do que os itens contêm%2")
        .arg(Plural(alterados, QStringLiteral("campo gravado"), QStringLiteral("campos gravados")),
             avisos > 0 ? QStringLiteral(" e ") + textoAvisos : QString());
  return QStringLiteral("Aviso: %1").arg(textoAvisos);
}

void EscreverAvisoNotas(const NotasTruncamento& notas, QTextStream& erros, const QString& listaCompleta,
                        int limite) {
  if (notas.empty()) return;
  erros << CabecalhoNotas(notas) << ':' << '\n';

  const auto total = static_cast<qsizetype>(notas.size());
  // A negative limite shows every note; with 25 notes and limite 20, 20 lines print, then "… e
  // mais 5 notas; a lista completa: …".
  const qsizetype mostradas = limite < 0 ? total : std::min<qsizetype>(total, limite);
  for (qsizetype k = 0; k < mostradas; ++k) erros << DescreverNota(notas[static_cast<size_t>(k)]) << '\n';
  if (static_cast<qsizetype>(notas.size()) > mostradas)
    erros << QStringLiteral("… e mais %1; a lista completa: %2.")
                 .arg(Plural(static_cast<qsizetype>(notas.size()) - mostradas, QStringLiteral("nota"),
                             QStringLiteral("notas")),
                      listaCompleta)
          << '\n';

  // Summaries here come from the notes alone, so each ResumoArquivo keeps registros -1 and its
  // line shows no record count.
  std::map<TipoArquivo, ResumoArquivo> arquivos;
  contarNotas(notas, arquivos);
  escreverResumo(arquivos, erros);
  erros.flush();
}

void EscreverRelatorio(const NotasTruncamento& notas, const std::vector<RegistrosDoArquivo>& arquivosDaCarga,
                       QTextStream& saida) {
  // Unlike the warning, every note is listed, and a blank line follows them only when there are
  // notes.
  for (const NotaTruncamento& nota : notas) saida << DescreverNota(nota) << '\n';
  if (!notas.empty()) saida << '\n';

  // Files in save order, as the run would write them.
  std::map<TipoArquivo, ResumoArquivo> arquivos;
  for (const RegistrosDoArquivo& arquivo : arquivosDaCarga) {
    // A file with no name or no records gets no line unless some note names it.
    if (arquivo.nome.isEmpty() || arquivo.registros == 0) continue;
    ResumoArquivo& resumo = arquivos[arquivo.tipo];
    resumo.nome = arquivo.nome;
    resumo.registros = arquivo.registros;
  }
  contarNotas(notas, arquivos);
  // A file known only from notes (registros -1) now reads as 0 records, so every line of this
  // report shows a count.
  for (auto& [tipo, resumo] : arquivos) resumo.registros = std::max<qsizetype>(resumo.registros, 0);
  escreverResumo(arquivos, saida);

  // A set, so an item with several altered fields counts once in "em N itens".
  QSet<int> itensAfetados;
  for (const NotaTruncamento& nota : notas)
    if (AlteraValor(nota.motivo)) itensAfetados.insert(nota.item);
  const qsizetype alterados = CamposAlterados(notas);
  if (alterados == 0) {
    saida << "Nenhum campo será cortado ou alterado.\n";
  } else {
    saida << QStringLiteral(
                 "Total: %1 em %2; a balança receberá esses valores diferentes do que os itens contêm.")
                 .arg(Plural(alterados, QStringLiteral("campo alterado"), QStringLiteral("campos alterados")),
                      Plural(itensAfetados.size(), QStringLiteral("item"), QStringLiteral("itens")))
          << '\n';
  }
  // Every note that changes no value is counted here under PalavraPartida's wording: 2 such notes
  // give "2 descrições com palavra partida entre as linhas da etiqueta".
  if (const qsizetype avisos = avisosEtiqueta(notas); avisos > 0)
    saida << QStringLiteral("Etiqueta: %1; o arquivo as leva como estão.")
                 .arg(descreverMotivo(MotivoNota::PalavraPartida, avisos))
          << '\n';
}

}  // namespace cargabal
