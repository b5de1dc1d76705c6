// Toledo MGV5 Ver1, MGV5, MGV6, MGV7 and Triunfo read back: ITENSMGV.TXT gives the items in order; the
// side files are joined onto them by the code fields of the item record (department, text, nutrition,
// tare, supplier, fractioner, conservation, extra fields) and the keyboard lines by the product code.

#include "cargabal/leitura/Juntar.h"
#include "cargabal/leitura/Leitores.h"
#include "cargabal/registro/Mapeadores.h"

namespace cargabal::leitura {
namespace {

// ImpValidade and ImpEmbalagem: the first character of the number's decimal text.
int16_t bandeira(Campos& r, const char* campo) {
  // A one-column integer, so the flag comes back as 0 to 9. For example, "1" gives 1.
  return static_cast<int16_t>(r.inteiro(campo, 1));
}

// Fields 1 to 6 of every item record of the family.
void camposIniciais(Campos& r, TVektoCargaBalItem& item) {
  // These fields take 2 + 1 + 6 + 6 + 3 + 50 = 68 columns, shared by the 150- and 113-character
  // records.
  item.Setor().Codigo = static_cast<int32_t>(r.inteiro("Setor.Codigo", 2));
  item.Tipo = r.mapeado("Tipo", 1, TipoVendaDoCodigo);
  item.Codigo = static_cast<int32_t>(r.inteiro("Codigo", 6));
  item.ValorVenda = r.decimal("ValorVenda", 6, 2);
  item.Validade = static_cast<int16_t>(r.inteiro("Validade", 3));
  item.Descricao = r.texto("Descricao", 50);
}

// 150 characters (MGV5: four zeros where MGV6 and later carry CodigoExtra1 and CodigoExtra2).
void item150(Campos& r, TVektoCargaBalItem& item, bool camposExtras) {
  camposIniciais(r, item);
  // This is the link to the item's line in the text file, matched by the Receitas join in
  // LerToledoMGV.
  item.InformacaoExtra().Codigo = static_cast<int32_t>(r.inteiro("InformacaoExtra.Codigo", 6));
  r.zeros(4);
  item.Nutricional().Codigo = static_cast<int32_t>(r.inteiro("Nutricional.Codigo", 6));
  item.ImpValidade = bandeira(r, "ImpValidade");
  item.ImpEmbalagem = bandeira(r, "ImpEmbalagem");
  item.CodigoFornecedor = static_cast<int16_t>(r.inteiro("CodigoFornecedor", 4));
  // Leading zeros are removed as fill, so a lot written as "000000000123" comes back as "123".
  item.Lote = r.textoEsquerda("Lote", 12);
  // All twelve zeros leave nothing after the fill is removed; the item then holds "0" and not an
  // empty lot.
  if (item.Lote.isEmpty()) item.Lote = QStringLiteral("0");  // twelve zeros: the default lot
  // Sixteen columns of zeros, checked in three runs and not kept.
  r.zeros(11).zeros(1).zeros(4);
  item.CodigoTara = static_cast<int32_t>(r.inteiro("CodigoTara", 4));
  item.CodigoFracionador = static_cast<int16_t>(r.inteiro("CodigoFracionador", 4));
  // MGV5 has eight zeros here. Checking them makes an MGV5 file that carries extra codes a fault,
  // so those codes are not silently lost.
  if (camposExtras) {
    item.CodigoExtra1 = static_cast<int16_t>(r.inteiro("CodigoExtra1", 4));
    item.CodigoExtra2 = static_cast<int16_t>(r.inteiro("CodigoExtra2", 4));
  } else {
    r.zeros(4).zeros(4);
  }
  item.CodigoConservacao = static_cast<int16_t>(r.inteiro("CodigoConservacao", 4));
  // The last field brings the total to 150: 68 + 6 + 4 + 6 + 1 + 1 + 4 + 12 + 16 + 4 + 4 + 8 + 4 +
  // 12.
  item.EAN13Fornecedor = r.textoEsquerda("EAN13Fornecedor", 12);
}

// 113 characters; the text code is the product code.
void itemVer1(Campos& r, TVektoCargaBalItem& item) {
  camposIniciais(r, item);
  // The text code repeats the product code. It is only checked as a number and is not compared
  // with Codigo; the texts of Ver1 are joined by Codigo itself.
  r.inteiro("Codigo", 6);
  r.zeros(3);
  // Four columns here, where item150 has six.
  item.Nutricional().Codigo = static_cast<int32_t>(r.inteiro("Nutricional.Codigo", 4));
  item.ImpValidade = bandeira(r, "ImpValidade");
  item.ImpEmbalagem = bandeira(r, "ImpEmbalagem");
  item.CodigoFornecedor = static_cast<int16_t>(r.inteiro("CodigoFornecedor", 4));
  item.Lote = r.textoEsquerda("Lote", 12);
  if (item.Lote.isEmpty()) item.Lote = QStringLiteral("0");
  // The total is 68 + 6 + 3 + 4 + 1 + 1 + 4 + 12 + 14 = 113. This record has no tare, fractioner
  // or conservation code, so those files are joined by position.
  r.zeros(11).zeros(1).zeros(2);
}

// A real nutrient (RDC 429) comes back as the double nearest to the decimal written.
double real(Campos& r, const char* campo, int largura, int decimais) {
  // The decimal is read exactly as a Dinheiro and turned into a double by one division at the end,
  // so "125" with one decimal gives 12.5.
  return static_cast<double>(r.decimal(campo, largura, decimais).dezMilesimos()) / Dinheiro::kEscala;
}

// 45 characters.
int64_t nutricionalClassico(Campos& r, TVektoCargaBalNutricional& n) {
  // The returned code is what the nutrition join matches against each item's Nutricional.Codigo.
  r.constante(u"N");
  n.Codigo = static_cast<int32_t>(r.inteiro("Nutricional.Codigo", 6));
  r.zeros(1);
  n.Qtd = static_cast<int32_t>(r.inteiro("Nutricional.Qtd", 3));
  // Each mapped field throws when its code has no value in the inverse mapper.
  n.UndPorcao = r.mapeado("Nutricional.UndPorcao", 1, UndPorcaoDoCodigo);
  n.PartInteira = static_cast<int32_t>(r.inteiro("Nutricional.PartInteira", 2));
  n.PartDecimal = r.mapeado("Nutricional.PartDecimal", 1, PartDecimalDoCodigo);
  n.MedCaseira = r.mapeado("Nutricional.MedCaseira", 2, MedCaseiraDoCodigo);
  n.ValorEnergetico = static_cast<int32_t>(r.inteiro("Nutricional.ValorEnergetico", 4));
  // Four digits with one decimal, so "0125" is 12.5. The following nutrients use three digits, and
  // sodium uses five.
  n.Carboidrato = r.decimal("Nutricional.Carboidrato", 4, 1);
  n.Proteina = r.decimal("Nutricional.Proteina", 3, 1);
  n.GorduraTotal = r.decimal("Nutricional.GorduraTotal", 3, 1);
  n.GorduraSaturada = r.decimal("Nutricional.GorduraSaturada", 3, 1);
  n.GorduraTrans = r.decimal("Nutricional.GorduraTrans", 3, 1);
  n.Fibra = r.decimal("Nutricional.Fibra", 3, 1);
  n.Sodio = r.decimal("Nutricional.Sodio", 5, 1);
  return n.Codigo;
}

// 60 characters after the separator, from QtdeAutomaticaPorcao429 to Galactose429.
void blocoRdc429(Campos& r, TVektoCargaBalNutricional& n) {
  // The widths add up to 1 + 3 + 3 + 1 + 2 + 1 + 2 + 4 + 4 + 7 × 3 + 5 + 3 × 1 + 2 × 5 = 60.
  n.QtdeAutomaticaPorcao429 = r.mapeado("Nutricional.QtdeAutomaticaPorcao429", 1, BooleanoDoCodigo);
  n.QtdePorcEmb429 = static_cast<int32_t>(r.inteiro("Nutricional.QtdePorcEmb429", 3));
  n.QtdePorcao429 = static_cast<int32_t>(r.inteiro("Nutricional.QtdePorcao429", 3));
  n.UndPorcao429 = r.mapeado("Nutricional.UndPorcao429", 1, UndPorcao429DoCodigo);
  n.PartIntMedidaCaseira429 = static_cast<int32_t>(r.inteiro("Nutricional.PartIntMedidaCaseira429", 2));
  n.PartDecMedidaCaseira429 = r.mapeado("Nutricional.PartDecMedidaCaseira429", 1, PartDecimal429DoCodigo);
  n.MedCaseira429 = r.mapeado("Nutricional.MedCaseira429", 2, MedCaseira429DoCodigo);
  n.ValorEnergetico429 = static_cast<int32_t>(r.inteiro("Nutricional.ValorEnergetico429", 4));
  n.Carboidrato429 = r.decimal("Nutricional.Carboidrato429", 4, 1);
  n.AcucaresTotais429 = real(r, "Nutricional.AcucaresTotais429", 3, 1);
  n.AcucaresAdicionados429 = real(r, "Nutricional.AcucaresAdicionados429", 3, 1);
  n.Proteinas429 = real(r, "Nutricional.Proteinas429", 3, 1);
  n.GordurasTotais429 = real(r, "Nutricional.GordurasTotais429", 3, 1);
  n.GordurasSaturadas429 = real(r, "Nutricional.GordurasSaturadas429", 3, 1);
  n.GordurasTrans429 = real(r, "Nutricional.GordurasTrans429", 3, 1);
  n.FibraAlimentar429 = real(r, "Nutricional.FibraAlimentar429", 3, 1);
  n.Sodio429 = real(r, "Nutricional.Sodio429", 5, 1);
  // The three "high in" flags are one-digit integers. The RDC 429 quantities around them go
  // through real and become doubles.
  n.AltoAcucar429 = static_cast<int32_t>(r.inteiro("Nutricional.AltoAcucar429", 1));
  n.AltoGordura429 = static_cast<int32_t>(r.inteiro("Nutricional.AltoGordura429", 1));
  n.AltoSodio429 = static_cast<int32_t>(r.inteiro("Nutricional.AltoSodio429", 1));
  n.Lactose429 = real(r, "Nutricional.Lactose429", 5, 1);
  n.Galactose429 = real(r, "Nutricional.Galactose429", 5, 1);
}

// Triunfo: 106 characters.
int64_t nutricionalTriunfo(Campos& r, TVektoCargaBalNutricional& n) {
  // Triunfo puts "|" right after the classic 45 characters: 45 + 1 + 60 = 106.
  const int64_t codigo = nutricionalClassico(r, n);
  r.constante(u"|");
  blocoRdc429(r, n);
  return codigo;
}

// MGV7: 131 characters.
int64_t nutricionalMGV7(Campos& r, TVektoCargaBalNutricional& n) {
  const int64_t codigo = nutricionalClassico(r, n);
  // MGV7 puts four zeros before the separator, then adds one flag and four extended values of five
  // digits: 45 + 5 + 60 + 1 + 20 = 131.
  r.zeros(4).constante(u"|");
  blocoRdc429(r, n);
  n.ImprimeLactoseGalactose = static_cast<int32_t>(r.inteiro("Nutricional.ImprimeLactoseGalactose", 1));
  // Two decimals in five digits, so "01250" is 12.50.
  n.AcucaresAdicionadosEstendido429 = real(r, "Nutricional.AcucaresAdicionadosEstendido429", 5, 2);
  n.AcucaresTotaisEstendido429 = real(r, "Nutricional.AcucaresTotaisEstendido429", 5, 2);
  n.GordurasTotaisEstendido429 = real(r, "Nutricional.GordurasTotaisEstendido429", 5, 2);
  n.ProteinasEstendido429 = real(r, "Nutricional.ProteinasEstendido429", 5, 2);
  return codigo;
}

// 946 characters.
int64_t texto(Campos& r, TVektoCargaBalInformacaoExtra& t) {
  // The total is 6 + 100 + 840 = 946. The returned code meets the items' text codes in the
  // Receitas join.
  t.Codigo = static_cast<int32_t>(r.inteiro("InformacaoExtra.Codigo", 6));
  t.Observacao = r.texto("InformacaoExtra.Observacao", 100);
  t.Receita = r.texto("InformacaoExtra.Receita", 840);
  return t.Codigo;
}

// 30 characters.
int64_t taraCurta(Campos& r, TVektoCargaBalTaras& t) {
  // The total is 4 + 6 + 20 = 30. Three decimals, so "001500" is 1.500.
  t.Codigo = static_cast<int32_t>(r.inteiro("Tara.Codigo", 4));
  t.Valor = r.decimal("Tara.Valor", 6, 3);
  t.Descricao = r.texto("Tara.Descricao", 20);
  return t.Codigo;
}

// 38 characters; the maximum tare is written for tare kind 1 only.
int64_t lerTaraMGV6(Campos& r, TVektoCargaBalTaras& t) {
  // The total is 1 + 4 + 1 + 6 + 6 + 20 = 38.
  r.constante(u"N");
  t.Codigo = static_cast<int32_t>(r.inteiro("Tara.Codigo", 4));
  t.TipoTara = static_cast<int32_t>(r.inteiro("Tara.TipoTara", 1));
  t.Valor = r.decimal("Tara.Valor", 6, 3);
  // The maximum tare's six columns are always present. For any kind other than 1 they must be
  // zeros, and ValorMaximoTara keeps what it had.
  if (t.TipoTara == 1)
    t.ValorMaximoTara = r.decimal("Tara.ValorMaximoTara", 6, 3);
  else
    r.zeros(6);
  t.Descricao = r.texto("Tara.Descricao", 20);
  return t.Codigo;
}

// 384 characters.
int64_t fornecedor(Campos& r, TVektoCargaBalFornecedor& f) {
  // The total is 4 + 100 + 5 × 56 = 384. The code is matched against each item's CodigoFornecedor.
  f.Codigo = static_cast<int16_t>(r.inteiro("Fornecedor.Codigo", 4));
  f.Observacao = r.texto("Fornecedor.Observacao", 100);
  f.Descricao1 = r.texto("Fornecedor.Descricao1", 56);
  f.Descricao2 = r.texto("Fornecedor.Descricao2", 56);
  f.Descricao3 = r.texto("Fornecedor.Descricao3", 56);
  f.Descricao4 = r.texto("Fornecedor.Descricao4", 56);
  f.Descricao5 = r.texto("Fornecedor.Descricao5", 56);
  return f.Codigo;
}

// 272 characters, also the conservation record.
template <typename Sub>
int64_t fracionador(Campos& r, Sub& f) {
  // The total is 4 + 100 + 3 × 56 = 272. The field names carry no sub-record prefix, so one reader
  // serves both the fractioner and conservation types, and a fault names the bare field.
  f.Codigo = static_cast<int16_t>(r.inteiro("Codigo", 4));
  f.Observacao = r.texto("Observacao", 100);
  f.Descricao1 = r.texto("Descricao1", 56);
  f.Descricao2 = r.texto("Descricao2", 56);
  f.Descricao3 = r.texto("Descricao3", 56);
  return f.Codigo;
}

// 384 characters, extra field 1 and 2 alike.
template <typename Sub>
int64_t extra(Campos& r, Sub& e) {
  // The same 384-character shape as the supplier, with lines in place of descriptions. Both
  // extra-field types share it.
  e.Codigo = static_cast<int16_t>(r.inteiro("Codigo", 4));
  e.Observacao = r.texto("Observacao", 100);
  e.Linha1 = r.texto("Linha1", 56);
  e.Linha2 = r.texto("Linha2", 56);
  e.Linha3 = r.texto("Linha3", 56);
  e.Linha4 = r.texto("Linha4", 56);
  e.Linha5 = r.texto("Linha5", 56);
  return e.Codigo;
}

// 42 characters.
int64_t departamento(Campos& r, TVektoCargaBalSetor& s) {
  // The total is 2 + 40 = 42.
  s.Codigo = static_cast<int32_t>(r.inteiro("Setor.Codigo", 2));
  s.Descricao = r.texto("Setor.Descricao", 40);
  return s.Codigo;
}

// 291 characters; the description (24) repeats the item's.
int64_t teclaTeclado(Campos& r, TVektoCargaBalTeclado& t) {
  // The total is 2 + 1 + 2 + 6 + 1 + 24 + 255 = 291.
  t.Codigo_Teclado = static_cast<int32_t>(r.inteiro("Teclado.Codigo_Teclado", 2));
  t.Pagina_Teclado = static_cast<int32_t>(r.inteiro("Teclado.Pagina_Teclado", 1));
  t.Tecla = static_cast<int32_t>(r.inteiro("Teclado.Tecla", 2));
  // The product code is the link. It is returned and not stored in the key, so keys join items by
  // Codigo.
  const int64_t codigo = r.inteiro("Codigo", 6);
  r.zeros(1);
  // Checked only; the item keeps the description it read from ITENSMGV.TXT.
  r.ignorarTexto("Descricao", 24);
  r.brancos(255);
  return codigo;
}

// TXTECLAS.TXT: the "OBS" header lines (105 characters, one per keyboard) and the key lines. The headers
// follow from the keys, so they are checked and not kept; a header of a keyboard without keys is told.
void teclados(Contexto& c, bool cabecalhos) {
  // Without a keyboard file no item gets a key and there is nothing to report.
  const ArquivoLido* arquivo = c.arquivo(TipoArquivo::Teclados);
  if (!arquivo) return;
  std::vector<TVektoCargaBalTeclado> teclas;
  std::vector<int64_t> codigos;
  std::vector<std::pair<int64_t, int>> teclados;  // keyboard, line
  for (int p = 0; p < arquivo->quantidade(); ++p) {
    // Only a profile with headers treats an "OBS" line as a header. Otherwise every line must be a
    // 291-character key.
    if (cabecalhos && arquivo->linha(p).startsWith("OBS")) {
      // The header totals 3 + 2 + 100 = 105 characters.
      Campos r(*arquivo, p, 105);
      r.constante(u"OBS");
      const int64_t teclado = r.inteiro("Teclado.Codigo_Teclado", 2);
      r.ignorarTexto("TECLADO Teclado.Codigo_Teclado", 100);
      r.fim();
      // The keyboard and its file line are remembered so that a header no used key points to can
      // be reported.
      teclados.emplace_back(teclado, p);
      continue;
    }
    Campos r(*arquivo, p, 291);
    teclas.emplace_back();
    // `codigos` runs parallel to `teclas`, so a Vincular result indexes both.
    codigos.push_back(teclaTeclado(r, teclas.back()));
    r.fim();
  }
  // The key lines are all kept, one per item with a key, in item order.
  std::vector<int64_t> codigoDoItem =
      CodigosDosItens(c, [](const TVektoCargaBalItem& i) { return i.Codigo; });
  std::vector<int> linhaDoItem(codigoDoItem.size(), -1);
  {
    // Vincular numbers lines by their place among the key lines; the reports name the file's line.
    std::vector<AvisoLeitura> avisos;
    // With reuse off, each key line goes to at most one item. An item without a key line of its
    // own gets -1 and keeps its empty Teclado.
    linhaDoItem = Vincular(codigoDoItem, codigos, *arquivo, avisos, false);
    // Each report's line is moved on by the number of header lines counted over the whole file.
    for (AvisoLeitura& aviso : avisos) aviso.linha += static_cast<int>(teclados.size());
    c.avisos.insert(c.avisos.end(), avisos.begin(), avisos.end());
  }
  // These are the keyboards that at least one kept key belongs to.
  std::set<int64_t> usados;
  for (size_t i = 0; i < linhaDoItem.size(); ++i)
    if (linhaDoItem[i] >= 0) {
      // The whole key record replaces the item's Teclado.
      c.itens.Items(static_cast<int>(i)).Teclado() = teclas[linhaDoItem[i]];
      usados.insert(teclas[linhaDoItem[i]].Codigo_Teclado);
    }
  for (const auto& [teclado, linha] : teclados)
    if (!usados.count(teclado))
      c.avisos.push_back(
          {arquivo->nome, linha + 1,
           QStringLiteral("cabeçalho do teclado %1, que nenhuma tecla usa; deixado de fora").arg(teclado)});
}

// A side file the item record of MGV5 Ver1 has no code for: its p-th line goes to the p-th item, so
// that writing the items again gives the same file (the writer adds each line for the first item
// that has it).
template <typename Sub, typename Ler, typename Guardar>
void juntarPorPosicao(Contexto& c, TipoArquivo tipo, int comprimento, Ler ler, Guardar guardar) {
  // Lines are numbered from 1, so the p-th line carries code p for the join against the items'
  // positions.
  int linha = 0;
  Juntar<Sub>(
      c, tipo, comprimento, PosicoesDosItens(c),
      [&](Campos& r, Sub& s) {
        ler(r, s);
        // The increment comes first because a code of 0 means no link; starting at 0 would leave
        // the first line unjoined.
        return ++linha;
      },
      guardar, false);
}

using Item = TVektoCargaBalItem;

}  // namespace

void LerToledoMGV(Contexto& c) {
  // The reader follows the profile the writer follows (Descritor); only the family calls it.
  if (!Descritor(c.modelo).perfilToledo) return;
  const PerfilToledo& perfil = *Descritor(c.modelo).perfilToledo;
  // Ver1 chooses the 113-character item record and the joins by position for tares, fractioners
  // and conservations.
  const bool ver1 = perfil.item == PerfilToledo::Item::MGV5Ver1;
  const bool taraMGV6 = perfil.tara == PerfilToledo::Tara::MGV6;
  using Nutri = PerfilToledo::Nutricional;
  // Every join below takes its codes from fields that this pass fills, so the items must be read
  // first.
  LerItens(c, ver1 ? 113 : 150, [&](Campos& r, Item& item) {
    if (ver1)
      itemVer1(r, item);
    else
      item150(r, item, perfil.camposExtras);
  });

  if (perfil.teclado) teclados(c, perfil.cabecalhosTeclado);

  // Texts: by the text code of the item record (MGV5 Ver1: the product code).
  Juntar<TVektoCargaBalInformacaoExtra>(
      c, TipoArquivo::Receitas, 946,
      CodigosDosItens(c, [&](const Item& i) { return ver1 ? i.Codigo : i.InformacaoExtra().Codigo; }), texto,
      [&](Item& i, const TVektoCargaBalInformacaoExtra& t) {
        // Only the two texts are copied, so the item keeps the text code it read from its own
        // record.
        i.InformacaoExtra().Observacao = t.Observacao;
        i.InformacaoExtra().Receita = t.Receita;
      });

  // The reader and its record length are chosen from the same profile field and must agree: 131,
  // 106 or 45.
  const auto lerNutricional = perfil.nutricional == Nutri::MGV7      ? nutricionalMGV7
                              : perfil.nutricional == Nutri::Triunfo ? nutricionalTriunfo
                                                                     : nutricionalClassico;
  const int comprimentoNutricional = perfil.nutricional == Nutri::MGV7      ? 131
                                     : perfil.nutricional == Nutri::Triunfo ? 106
                                                                            : 45;
  Juntar<TVektoCargaBalNutricional>(c, TipoArquivo::Nutricionais, comprimentoNutricional,
                                    CodigosDosItens(c, [](const Item& i) { return i.Nutricional().Codigo; }),
                                    lerNutricional, [](Item& i, const TVektoCargaBalNutricional& n) {
                                      // The nutrition record has no description, so the item's own
                                      // is saved around the whole-record copy.
                                      const QString descricao = i.Nutricional().Descricao;
                                      i.Nutricional() = n;
                                      i.Nutricional().Descricao = descricao;
                                    });

  // The whole tare record replaces the item's, so code, value and description all come from the
  // tare file.
  const auto guardarTara = [](Item& i, const TVektoCargaBalTaras& t) { i.Tara() = t; };
  const auto guardarFracionador = [](Item& i, const TVektoCargaBalFracionador& f) { i.Fracionador() = f; };
  const auto guardarConservacao = [](Item& i, const TVektoCargaBalConservacao& f) { i.Conservacao() = f; };
  if (ver1) {
    // The 113-character record carries no tare code, so the tare goes by position.
    juntarPorPosicao<TVektoCargaBalTaras>(c, TipoArquivo::Taras, 30, taraCurta, guardarTara);
  } else {
    // The MGV6 tare profile chooses the 38-character record with kind and maximum; other profiles
    // use the 30-character one.
    Juntar<TVektoCargaBalTaras>(c, TipoArquivo::Taras, taraMGV6 ? 38 : 30,
                                CodigosDosItens(c, [](const Item& i) { return i.CodigoTara; }),
                                taraMGV6 ? lerTaraMGV6 : taraCurta, guardarTara);
  }
  Juntar<TVektoCargaBalFornecedor>(
      c, TipoArquivo::Fornecedores, 384, CodigosDosItens(c, [](const Item& i) { return i.CodigoFornecedor; }),
      fornecedor, [](Item& i, const TVektoCargaBalFornecedor& f) { i.Fornecedor() = f; });
  if (ver1) {
    juntarPorPosicao<TVektoCargaBalFracionador>(c, TipoArquivo::Fracionadores, 272,
                                                fracionador<TVektoCargaBalFracionador>, guardarFracionador);
    juntarPorPosicao<TVektoCargaBalConservacao>(c, TipoArquivo::Conservacoes, 272,
                                                fracionador<TVektoCargaBalConservacao>, guardarConservacao);
  } else {
    Juntar<TVektoCargaBalFracionador>(c, TipoArquivo::Fracionadores, 272,
                                      CodigosDosItens(c, [](const Item& i) { return i.CodigoFracionador; }),
                                      fracionador<TVektoCargaBalFracionador>, guardarFracionador);
    Juntar<TVektoCargaBalConservacao>(c, TipoArquivo::Conservacoes, 272,
                                      CodigosDosItens(c, [](const Item& i) { return i.CodigoConservacao; }),
                                      fracionador<TVektoCargaBalConservacao>, guardarConservacao);
  }
  // Only profiles with extra fields read CampoExtra1 and CampoExtra2. Otherwise each file found is
  // reported and left out.
  if (perfil.camposExtras) {
    Juntar<TVektoCargaBalExtra1>(
        c, TipoArquivo::CampoExtra1, 384, CodigosDosItens(c, [](const Item& i) { return i.CodigoExtra1; }),
        extra<TVektoCargaBalExtra1>, [](Item& i, const TVektoCargaBalExtra1& e) { i.Extra1() = e; });
    Juntar<TVektoCargaBalExtra2>(
        c, TipoArquivo::CampoExtra2, 384, CodigosDosItens(c, [](const Item& i) { return i.CodigoExtra2; }),
        extra<TVektoCargaBalExtra2>, [](Item& i, const TVektoCargaBalExtra2& e) { i.Extra2() = e; });
  } else {
    for (TipoArquivo tipo : {TipoArquivo::CampoExtra1, TipoArquivo::CampoExtra2})
      if (const ArquivoLido* a = c.arquivo(tipo))
        c.avisos.push_back({a->nome, 0,
                            QStringLiteral("a carga %1 não tem campos extras; arquivo deixado de fora")
                                .arg(TextoModelo(c.modelo))});
  }
  // Without a keyboard in the profile, a keyboard file is reported and left out, never read.
  if (!perfil.teclado)
    if (const ArquivoLido* a = c.arquivo(TipoArquivo::Teclados))
      c.avisos.push_back({a->nome, 0,
                          QStringLiteral("a carga %1 não tem teclados; arquivo deixado de fora")
                              .arg(TextoModelo(c.modelo))});
  // Only the department description is taken; the code already came from the item record.
  Juntar<TVektoCargaBalSetor>(
      c, TipoArquivo::Setores, 42, CodigosDosItens(c, [](const Item& i) { return i.Setor().Codigo; }),
      departamento, [](Item& i, const TVektoCargaBalSetor& s) { i.Setor().Descricao = s.Descricao; });
}

const Propriedades& PropriedadesToledoMGV(TVektoCargaBalModelo modelo) {
  // The local sets are built on every call, but the static sets below are filled once, on the
  // first call. Later calls only choose among them.
  const Propriedades comuns = Unir({Lista({"Setor.Codigo",
                                           "Setor.Descricao",
                                           "Tipo",
                                           "Codigo",
                                           "ValorVenda",
                                           "Validade",
                                           "Descricao",
                                           "Nutricional.Codigo",
                                           "ImpValidade",
                                           "ImpEmbalagem",
                                           "CodigoFornecedor",
                                           "Lote",
                                           "InformacaoExtra.Observacao",
                                           "InformacaoExtra.Receita",
                                           "Nutricional.Qtd",
                                           "Nutricional.UndPorcao",
                                           "Nutricional.PartInteira",
                                           "Nutricional.PartDecimal",
                                           "Nutricional.MedCaseira",
                                           "Tara.Codigo",
                                           "Tara.Valor",
                                           "Tara.Descricao"}),
                                    Subregistro("Fornecedor"), Subregistro("Fracionador"),
                                    Subregistro("Conservacao"), NutrientesClassicos()});
  // These are what the 150-character record and the keyboard add over Ver1.
  const Propriedades mgv5 =
      Lista({"InformacaoExtra.Codigo", "CodigoTara", "CodigoFracionador", "CodigoConservacao",
             "EAN13Fornecedor", "Teclado.Tecla", "Teclado.Pagina_Teclado", "Teclado.Codigo_Teclado"});
  const Propriedades mgv6 =
      Unir({Lista({"CodigoExtra1", "CodigoExtra2"}), Subregistro("Extra1"), Subregistro("Extra2")});
  const Propriedades taraMGV6 = Lista({"Tara.TipoTara", "Tara.ValorMaximoTara"});
  const Propriedades rdc429 = Faixa("Nutricional.QtdeAutomaticaPorcao429", "Nutricional.Galactose429");
  const Propriedades mgv7 = Faixa("Nutricional.ImprimeLactoseGalactose", "Nutricional.ProteinasEstendido429");
  // Ver1 keeps only what every model of the family shares.
  static const Propriedades kVer1 = comuns;
  static const Propriedades kMGV5 = Unir({comuns, mgv5});
  static const Propriedades kMGV6 = Unir({comuns, mgv5, mgv6, taraMGV6});
  static const Propriedades kMGV7 = Unir({comuns, mgv5, mgv6, taraMGV6, rdc429, mgv7});
  // Triunfo carries the RDC 429 block but neither the MGV6 tare fields nor the MGV7 extended
  // values.
  static const Propriedades kTriunfo = Unir({comuns, mgv5, mgv6, rdc429});
  switch (modelo) {
    case modToledoMGV5Ver1:
      return kVer1;
    case modToledoMGV5:
      return kMGV5;
    case modToledoMGV6:
      return kMGV6;
    case modToledoMGV7:
      return kMGV7;
    // Every model not named above gets the Triunfo set.
    default:
      return kTriunfo;
  }
}

}  // namespace cargabal::leitura
