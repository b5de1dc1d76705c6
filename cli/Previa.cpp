/*
 * Renders the preview of traced records as plain text. escreverRegistro writes a header line, then
 * the record in pieces of kColunasPorTrecho columns, each with a numbered ruler above it and a row
 * of field marks below it. Then it writes a table of the fields, each with the truncation notes
 * that belong to it. paraLinha keeps one column per character for the ruler rows, while paraTabela
 * names control characters for the table; both apply gravado, so the output shows what the file
 * receives. EscreverPrevia filters records by item and looks up each item's Codigo.
 */
#include "cli/Previa.h"

#include <algorithm>

#include "cargabal/registro/Windows1252.h"
#include "relatorio/Relatorio.h"
#include "relatorio/TextoLegivel.h"

namespace cargabal::cli {
namespace {

// What the file receives for one code unit.
QChar gravado(QChar c) {
  const char16_t u = c.unicode();
  // Code units below 0x80 are kept as they are. Above that, only the characters Windows-1252 can
  // hold are kept.
  if (u >= 0x80 && !RepresentavelWindows1252(u)) return QChar(u'?');
  return c;
}

// One column per character: control characters as their pictures (U+2400 block).
QString paraLinha(QStringView texto) {
  QString saida;
  saida.reserve(texto.size());
  for (QChar c : texto) {
    // Control characters are all below 0x80, so they go straight to their pictures without
    // gravado. 0x7F maps to U+2421, the symbol for delete.
    const char16_t u = c.unicode();
    if (u < 0x20)
      saida.append(QChar(char16_t(0x2400 + u)));
    else if (u == 0x7F)
      saida.append(QChar(char16_t(0x2421)));
    else
      saida.append(gravado(c));
  }
  return saida;
}

QString paraTabela(QStringView texto) {
  QString saida;
  saida.reserve(texto.size());
  for (QChar c : texto) saida.append(gravado(c));
  // Substitution runs before naming, so a name such as <HT> is never altered by gravado.
  return ComControlesNomeados(saida);
}

// Column numbers end at every tenth column: "        10        20".
QString numerosDaRegua(int primeira, int ultima) {
  QString linha(ultima - primeira + 1, u' ');
  // The loop starts at the first multiple of ten at or after primeira, and each number is placed
  // so that it ends on its column. For primeira 101 and ultima 200, "110" starts at index 7 and
  // covers columns 108 to 110.
  for (int coluna = ((primeira + 9) / 10) * 10; coluna <= ultima; coluna += 10) {
    const QString numero = QString::number(coluna);
    const int inicio = coluna - primeira - static_cast<int>(numero.size()) + 1;
    // A number wider than the columns before it in the piece is left out rather than written from
    // a negative index.
    if (inicio >= 0) linha.replace(inicio, numero.size(), numero);
  }
  while (linha.endsWith(u' ')) linha.chop(1);
  return linha;
}

QString marcasDaRegua(int primeira, int ultima) {
  QString linha;
  for (int coluna = primeira; coluna <= ultima; ++coluna)
    linha.append(coluna % 10 == 0 ? u'|' : coluna % 5 == 0 ? u'+' : u'-');
  return linha;
}

bool preenchimento(const CampoRegistro& campo) {
  // Fields named brancos or zeros are fillers: the table gives their count instead of their
  // characters.
  return campo.nome == QLatin1String("brancos") || campo.nome == QLatin1String("zeros");
}

QString descreverMotivo(MotivoNota motivo) {
  switch (motivo) {
    case MotivoNota::TextoCortado:
      return QStringLiteral("texto cortado");
    case MotivoNota::DigitosPerdidos:
      return QStringLiteral("número cortado");
    case MotivoNota::SinalNegativo:
      return QStringLiteral("número negativo");
    case MotivoNota::CaractereSemCodigo:
      return QStringLiteral("caractere trocado por ?");
    case MotivoNota::CaractereControle:
      return QStringLiteral("caractere de controle trocado por branco");
    case MotivoNota::EanDigitoVerificador:
      return QStringLiteral("dígito verificador não confere");
    case MotivoNota::EanMalFormado:
      return QStringLiteral("não é um EAN-13");
    case MotivoNota::ValidadeForaDaFaixa:
      return QStringLiteral("validade que a balança não aceita");
    case MotivoNota::ValidadeEspecial:
      return QStringLiteral("validade lida como código especial");
    case MotivoNota::PalavraPartida:
      return QStringLiteral("palavra partida entre as linhas da etiqueta");
    case MotivoNota::ValidadeEmMeses:
      return QStringLiteral("validade em meses que sai como dias");
    case MotivoNota::EanCurto:
      return QStringLiteral("EAN de 8 ou 12 dígitos");
    case MotivoNota::EanAusente:
      return QStringLiteral("vendido por EAN-13 sem EAN");
  }
  return QString();
}

// Whether a note belongs to the field: a Toledo description shows as its two label lines, "Descricao,
// linha 1 da etiqueta" and "linha 2"; the split word is told on the first.
bool daNota(const NotaTruncamento& nota, const CampoRegistro& campo) {
  if (nota.campo == campo.nome) return true;
  return campo.nome.startsWith(nota.campo + QStringLiteral(", linha 1 da etiqueta"));
}

void escreverRegistro(const RegistroRastreado& registro, std::span<const NotaTruncamento> notas,
                      int32_t codigo, QTextStream& saida) {
  const int tamanho = static_cast<int>(registro.linha.size());
  saida << QStringLiteral("Item %1 (código %2), %3: registro de %4")
               .arg(registro.item)
               .arg(codigo)
               .arg(registro.arquivo.isEmpty() ? QStringLiteral("(sem arquivo neste modelo)")
                                               : registro.arquivo,
                    Plural(tamanho, QStringLiteral("caractere"), QStringLiteral("caracteres")))
        << '\n';

  // The mark row: "^" under the first column of each field.
  QString marcas(tamanho, u' ');
  for (const CampoRegistro& campo : registro.campos)
    if (campo.largura > 0 && campo.inicio >= 0 && campo.inicio < tamanho) marcas[campo.inicio] = u'^';
  const QString linha = paraLinha(registro.linha);
  // Pieces holding only blanks inside one field (a long filler, the tail of a recipe) are told in
  // one line instead of rulers over empty space.
  int brancosDesde = -1;
  auto fecharBrancos = [&](int ate) {
    if (brancosDesde < 0) return;
    saida << QStringLiteral("(colunas %1 a %2: só brancos)").arg(brancosDesde + 1).arg(ate) << '\n';
    brancosDesde = -1;
  };
  for (int inicio = 0; inicio < tamanho; inicio += kColunasPorTrecho) {
    const int fim = std::min(tamanho, inicio + kColunasPorTrecho);
    const QString trecho = linha.mid(inicio, fim - inicio);
    QString trechoMarcas = marcas.mid(inicio, fim - inicio);
    while (trechoMarcas.endsWith(u' ')) trechoMarcas.chop(1);
    // A piece counts as blank only when it holds whitespace alone and no field starts in it.
    // Control pictures are not whitespace, so a piece holding one is always shown.
    if (trecho.trimmed().isEmpty() && trechoMarcas.isEmpty()) {
      if (brancosDesde < 0) brancosDesde = inicio;
      continue;
    }
    // ate is the 0-based start of the next shown piece, which equals the 1-based last blank
    // column. Blank pieces starting at 100 and 200, before a shown piece at 300, print "colunas
    // 101 a 300".
    fecharBrancos(inicio);
    saida << numerosDaRegua(inicio + 1, fim) << '\n'
          << marcasDaRegua(inicio + 1, fim) << '\n'
          << trecho << '\n'
          << trechoMarcas << '\n';
  }
  fecharBrancos(tamanho);

  // The name column is at least as wide as its heading "campo".
  int largura = static_cast<int>(QStringLiteral("campo").size());
  for (const CampoRegistro& campo : registro.campos)
    largura = std::max(largura, static_cast<int>(campo.nome.size()));
  saida << QStringLiteral("  coluna largura  ") << QStringLiteral("campo").leftJustified(largura)
        << "  conteúdo\n";
  for (const CampoRegistro& campo : registro.campos) {
    QString conteudo;
    // Only non-filler fields show their characters, quoted and with control characters named by
    // paraTabela.
    if (!preenchimento(campo))
      conteudo = u'"' + paraTabela(QStringView(registro.linha).mid(campo.inicio, campo.largura)) + u'"';
    else if (campo.nome == QLatin1String("brancos"))
      conteudo = u'(' + Plural(campo.largura, QStringLiteral("branco"), QStringLiteral("brancos")) + u')';
    else
      conteudo = u'(' + Plural(campo.largura, QStringLiteral("zero"), QStringLiteral("zeros")) + u')';
    // The column is shown counting from 1, while campo.inicio counts from 0.
    saida << QString::number(campo.inicio + 1).rightJustified(8)
          << QString::number(campo.largura).rightJustified(8) << "  " << campo.nome.leftJustified(largura)
          << "  " << conteudo;
    // Every note of the same item, record type and field is appended, so one field can carry
    // several notes.
    for (const NotaTruncamento& nota : notas)
      if (nota.item == registro.item && nota.tipo == registro.tipo && daNota(nota, campo))
        saida << QStringLiteral("  [%1; no item: '%2']")
                     .arg(descreverMotivo(nota.motivo), Abreviado(nota.valor));
    saida << '\n';
  }
  saida << '\n';
}

}  // namespace

void EscreverPrevia(const std::vector<RegistroRastreado>& registros, const NotasTruncamento& notas,
                    const TVektoCargaBalItens& produtos, int item, QTextStream& saida) {
  for (const RegistroRastreado& registro : registros)
    if (item == 0 || registro.item == item)
      escreverRegistro(registro, notas, produtos.Items(registro.item - 1).Codigo, saida);
}

void EscreverRegistroPrevia(const RegistroRastreado& registro, std::span<const NotaTruncamento> notas,
                            int32_t codigo, QTextStream& saida) {
  escreverRegistro(registro, notas, codigo, saida);
}

}  // namespace cargabal::cli
