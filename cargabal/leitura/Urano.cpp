// Urano and Urano S read back: PRODUTOS.TXT of framed records (kind character, STX, fields, checksum,
// ETX). Each product record is followed by the nutrition and recipe records of the same item.

#include "cargabal/formats/UranoRegistros.h"
#include "cargabal/leitura/Leitores.h"
#include "cargabal/registro/Mapeadores.h"
#include "cargabal/registro/Primitivas.h"

namespace cargabal::leitura {
namespace {

using Item = TVektoCargaBalItem;

// The price pattern read back: an optional "-", at least six integer digits, the separator, two
// decimals. Its width follows the price.
Dinheiro precoUrano(Campos& r, QChar separador) {
  const int coluna = r.posicao() + 1;
  const QByteArrayView resto = r.resto();
  const qsizetype ponto = resto.indexOf(static_cast<char>(separador.unicode()));
  const auto falhar = [&] {
    r.falharCampo("ValorVenda", coluna,
                  QStringLiteral("o preço não segue o padrão 000000%100").arg(separador));
  };
  if (ponto < 6 || resto.size() < ponto + 3) falhar();
  const QString texto =
      QString::fromLatin1(resto.first(ponto)) + u'.' + QString::fromLatin1(resto.sliced(ponto + 1, 2));
  const std::optional<Dinheiro> valor = Dinheiro::lerTexto(texto);
  if (!valor || texto.startsWith(u'+') || texto.contains(u' ')) falhar();
  r.avancar(static_cast<int>(ponto + 3));
  return *valor;
}

// Columns 3 to 42 of every Urano record (with a price below 1000000): code, sale kind, description,
// price, shelf life, "D".
void identificacao(Campos& r, Item& item, QChar separador) {
  item.Codigo = static_cast<int32_t>(r.inteiro("Codigo", 5));
  item.Tipo = r.mapeado("Tipo", 1, TipoVendaUranoDoCodigo);
  item.Descricao = r.texto("Descricao", 20);
  item.ValorVenda = precoUrano(r, separador);
  item.Validade = static_cast<int16_t>(r.inteiro("Validade", 4));
  r.constante(u"D");
}

// The checksum at the end of the record, before ETX: the sum of the characters from `inicioSoma` up to
// it, in hexadecimal. A character the code page could not hold reached the file as "?" but was summed as
// itself: a record holding "?" is taken as the scale received it.
void somaVerificacao(Campos& r, int inicioSoma, bool maiusculo) {
  const int coluna = r.posicao() + 1;
  const QByteArrayView linha = r.linha();
  if (!linha.endsWith(static_cast<char>(kETX)))
    r.falhar(static_cast<int>(linha.size()), QStringLiteral("o registro não termina em ETX"));
  if (r.posicao() >= linha.size())
    r.falhar(static_cast<int>(linha.size()),
             QStringLiteral("o registro termina antes da soma de verificação"));
  const QString hex = QString::fromLatin1(linha.sliced(r.posicao(), linha.size() - 1 - r.posicao()));
  bool ok = hex.size() >= 4 && hex.size() <= 8;
  for (QChar ch : hex)
    ok = ok && ((ch >= u'0' && ch <= u'9') ||
                (maiusculo ? (ch >= u'A' && ch <= u'F') : (ch >= u'a' && ch <= u'f')));
  if (!ok)
    r.falharCampo("SomaVerificacao", coluna,
                  QStringLiteral("\"%1\" não é uma soma de verificação em hexadecimal").arg(hex));
  // The sum is over the characters as the item held them: the bytes decoded.
  const QString somado = Campos::decodificar(linha.sliced(inicioSoma, r.posicao() - inicioSoma));
  const QString esperado =
      maiusculo ? HexMaiusculo(SomarCaracteres(somado), 4) : HexMinusculo(SomarCaracteres(somado), 4);
  if (hex != esperado && !somado.contains(u'?'))
    r.falharCampo(
        "SomaVerificacao", coluna,
        QStringLiteral("a soma de verificação %1 não confere com o registro (%2)").arg(hex, esperado));
  r.avancar(static_cast<int>(hex.size()) + 1);
}

// Urano: 47 characters.
void produtoUrano(Campos& r, Item& item) {
  r.constante(QStringView(&kLF, 1)).constante(QStringView(&kSTX, 1));
  identificacao(r, item, u',');
  somaVerificacao(r, 0, true);
}

// Urano S: 90 characters, its checksum over the body only and in lower case.
void produtoUranoS(Campos& r, Item& item) {
  r.constante(QStringView(&kDLE, 1)).constante(QStringView(&kSTX, 1));
  item.Codigo = static_cast<int32_t>(r.inteiro("Codigo", 6));
  item.Tipo = r.mapeado("Tipo", 1, TipoVendaUranoDoCodigo);
  item.Descricao = r.texto("Descricao", 30);
  item.ValorVenda = precoUrano(r, u'.');
  item.Validade = static_cast<int16_t>(r.inteiro("Validade", 4));
  r.constante(u"D0000").brancos(28);
  somaVerificacao(r, 2, false);
}

// The nutrition and recipe records repeat the product's columns; they must be those of the item before.
void mesmaIdentificacao(Campos& r, const Item& item, QChar separador) {
  const int coluna = r.posicao() + 1;
  Item lido;
  identificacao(r, lido, separador);
  if (FormatarInteiro(lido.Codigo, 5) != FormatarInteiro(item.Codigo, 5) ||
      lido.ValorVenda != item.ValorVenda || lido.Tipo != item.Tipo || lido.Validade != item.Validade)
    r.falhar(coluna, QStringLiteral("o registro não é do produto %1 que o precede").arg(item.Codigo));
}

}  // namespace

void LerUrano(Contexto& c) {
  const bool s = c.modelo == modUranoS;
  const QChar separador = s ? u'.' : u',';
  const ArquivoLido& arquivo = *c.arquivo(TipoArquivo::Produtos);
  c.itens.Reservar(arquivo.quantidade());
  Item* item = nullptr;
  bool temNutricional = false;
  bool temReceita = false;
  for (int p = 0; p < arquivo.quantidade(); ++p) {
    Campos r(arquivo, p, 0);
    const QByteArrayView linha = arquivo.linha(p);
    const char16_t tipo = linha.isEmpty() ? 0 : static_cast<unsigned char>(linha[0]);
    if (tipo == (s ? kDLE : kLF)) {
      item = &c.itens.New();
      temNutricional = temReceita = false;
      s ? produtoUranoS(r, *item) : produtoUrano(r, *item);
    } else if (tipo == kVT || tipo == kFF) {
      if (!item || temReceita || (tipo == kVT && temNutricional))
        r.falhar(1, QStringLiteral("registro de nutrição ou de receita fora do lugar (cada produto: produto, "
                                   "nutrição, receita)"));
      r.constante(QStringView(&tipo, 1)).constante(QStringView(&kSTX, 1));
      mesmaIdentificacao(r, *item, separador);
      if (tipo == kVT) {
        temNutricional = true;
        item->Nutricional().Qtd = 1;  // the layout tells only that the item has nutrition facts
        r.brancos(209);
      } else {
        temReceita = true;
        if (!temNutricional) r.brancos(209);
        item->InformacaoExtra().Receita = r.texto("InformacaoExtra.Receita", 615);
      }
      somaVerificacao(r, 0, true);
    } else {
      r.falhar(1, QStringLiteral("o registro não começa com o caractere de tipo (%1, VT ou FF)")
                      .arg(s ? "DLE" : "LF"));
    }
    r.fim();
  }
}

const Propriedades kPropriedadesUrano = Lista(
    {"Codigo", "Tipo", "Descricao", "ValorVenda", "Validade", "Nutricional.Qtd", "InformacaoExtra.Receita"});

}  // namespace cargabal::leitura
