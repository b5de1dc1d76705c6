// Records shared by the Toledo MGV family and its writer loop. Fixed-width records, no separators;
// every side file holds each distinct line once (compared without regard to letter case), except the
// keyboard key lines, which are all kept.

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <unordered_set>

#include "cargabal/formats/Toledo.h"
#include "cargabal/registro/Mapeadores.h"
#include "cargabal/registro/Primitivas.h"

namespace cargabal::toledo {
namespace {

// 150 characters.
Registro item150(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int32_t codigoTexto,
                 bool camposExtras) {
  Registro r = g.registro();
  // After fields 1 to 6 come the text code, which the loop picks by the model's rule, and then
  // four zeros before the nutrition code.
  CamposIniciaisItem(r, item)
      .inteiro("InformacaoExtra.Codigo", codigoTexto, 6)
      .zeros(4)
      .inteiro("Nutricional.Codigo", item.Nutricional().Codigo, 6)
      .texto("ImpValidade", QString::number(item.ImpValidade), 1)
      .texto("ImpEmbalagem", QString::number(item.ImpEmbalagem), 1)
      .inteiro("CodigoFornecedor", item.CodigoFornecedor, 4)
      .textoEsquerda("Lote", item.Lote, 12)
      .zeros(11)
      .zeros(1)
      .zeros(4)
      .inteiro("CodigoTara", item.CodigoTara, 4)
      .inteiro("CodigoFracionador", item.CodigoFracionador, 4);
  // MGV5 writes eight zeros where MGV6 and later write the two extra-field codes, so both layouts
  // keep the same width.
  if (camposExtras)
    r.inteiro("CodigoExtra1", item.CodigoExtra1, 4).inteiro("CodigoExtra2", item.CodigoExtra2, 4);
  else
    r.zeros(4).zeros(4);
  r.inteiro("CodigoConservacao", item.CodigoConservacao, 4);
  // Only the two EAN-13 sale kinds make a blank supplier EAN a noted absence; for any other kind a
  // blank EAN adds no note.
  EanFornecedorToledo(r, item.EAN13Fornecedor, item.Tipo == tpvEAN13 || item.Tipo == tpvEAN13Und);
  return r;
}

// 946 characters. Items that share a text code and the same texts share one line.
Registro texto(const ExecucaoCarga& g, const TVektoCargaBalItem& item, const char* campoCodigo,
               int32_t codigoTexto) {
  const TVektoCargaBalInformacaoExtra& t = item.InformacaoExtra();
  // The code is 6 characters, the observation 100 and the recipe 840, which gives 946. The caller
  // names the code field after the rule that chose the code, so the preview shows where it came
  // from.
  return g.registro()
      .inteiro(campoCodigo, codigoTexto, 6)
      .texto("InformacaoExtra.Observacao", t.Observacao, 100)
      .texto("InformacaoExtra.Receita", t.Receita, 840);
}

// Code, observation and lines of 56 characters: the supplier and extra field layouts (five lines,
// 384 characters) and the fractioner and conservation layouts (three lines, 272 characters).
struct NomesLinhas {
  const char* codigo;
  const char* observacao;
  // There are five name slots. The three-line layouts leave the last two as null pointers, and
  // linhas never reads them because their builders pass only three texts.
  std::array<const char*, 5> linhas;
};
constexpr NomesLinhas kFornecedor = {
    "Fornecedor.Codigo",
    "Fornecedor.Observacao",
    {"Fornecedor.Descricao1", "Fornecedor.Descricao2", "Fornecedor.Descricao3", "Fornecedor.Descricao4",
     "Fornecedor.Descricao5"}};
constexpr NomesLinhas kFracionador = {
    "Fracionador.Codigo",
    "Fracionador.Observacao",
    {"Fracionador.Descricao1", "Fracionador.Descricao2", "Fracionador.Descricao3"}};
constexpr NomesLinhas kConservacao = {
    "Conservacao.Codigo",
    "Conservacao.Observacao",
    {"Conservacao.Descricao1", "Conservacao.Descricao2", "Conservacao.Descricao3"}};
constexpr NomesLinhas kExtra1 = {
    "Extra1.Codigo",
    "Extra1.Observacao",
    {"Extra1.Linha1", "Extra1.Linha2", "Extra1.Linha3", "Extra1.Linha4", "Extra1.Linha5"}};
constexpr NomesLinhas kExtra2 = {
    "Extra2.Codigo",
    "Extra2.Observacao",
    {"Extra2.Linha1", "Extra2.Linha2", "Extra2.Linha3", "Extra2.Linha4", "Extra2.Linha5"}};

// The code takes 4 characters, the observation 100, and each text one 56-character line. Five
// texts give 4 + 100 + 280 = 384, and three give 4 + 100 + 168 = 272.
Registro linhas(const ExecucaoCarga& g, const NomesLinhas& nomes, int16_t codigo, const QString& observacao,
                std::initializer_list<const QString*> textos) {
  Registro r = g.registro();
  r.inteiro(nomes.codigo, codigo, 4).texto(nomes.observacao, observacao, 100);
  size_t k = 0;
  // Texts are written in the order given. The list must not hold more texts than the layout has
  // names, or the index runs past the array or reaches a null name.
  for (const QString* texto : textos) r.texto(nomes.linhas[k++], *texto, 56);
  return r;
}

Registro fornecedor(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalFornecedor& f = item.Fornecedor();
  // Five description lines: the supplier record is 384 characters.
  return linhas(g, kFornecedor, f.Codigo, f.Observacao,
                {&f.Descricao1, &f.Descricao2, &f.Descricao3, &f.Descricao4, &f.Descricao5});
}

Registro fracionador(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalFracionador& f = item.Fracionador();
  // Three description lines: 272 characters.
  return linhas(g, kFracionador, f.Codigo, f.Observacao, {&f.Descricao1, &f.Descricao2, &f.Descricao3});
}

Registro conservacao(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalConservacao& c = item.Conservacao();
  // Three description lines: 272 characters, like the fractioner's.
  return linhas(g, kConservacao, c.Codigo, c.Observacao, {&c.Descricao1, &c.Descricao2, &c.Descricao3});
}

Registro extra1(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalExtra1& e = item.Extra1();
  // Extra field 1 takes five lines, 384 characters; extra field 2 below has the same shape under
  // its own field names.
  return linhas(g, kExtra1, e.Codigo, e.Observacao, {&e.Linha1, &e.Linha2, &e.Linha3, &e.Linha4, &e.Linha5});
}

Registro extra2(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalExtra2& e = item.Extra2();
  return linhas(g, kExtra2, e.Codigo, e.Observacao, {&e.Linha1, &e.Linha2, &e.Linha3, &e.Linha4, &e.Linha5});
}

// 42 characters.
Registro departamento(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  // The 2-digit department code and a 40-character description make the 42 characters.
  return g.registro()
      .inteiro("Setor.Codigo", item.Setor().Codigo, 2)
      .texto("Setor.Descricao", item.Setor().Descricao, 40);
}

// 105 characters: "OBS", the keyboard, then "TECLADO <keyboard>".
Registro cabecalhoTeclado(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const int32_t teclado = item.Teclado().Codigo_Teclado;
  // The record is 3 + 2 + 100 characters. Keyboard 7, for example, gives "OBS", the code 7 in two
  // digits, and the text "TECLADO 7" in a 100-character field.
  return g.registro()
      .constante(u"OBS")
      .inteiro("Teclado.Codigo_Teclado", teclado, 2)
      .texto("TECLADO Teclado.Codigo_Teclado", QStringLiteral("TECLADO ") + QString::number(teclado), 100);
}

// The scale reads the keyboards before their keys: the file opens with one line per keyboard, in the
// order the keyboards first occur among the items with a key. A keyboard's line depends on its code
// alone, so each code is built once (and still goes under the duplicate-line rule).
void cabecalhosTeclados(ExecucaoCarga& g) {
  // Holds the keyboard codes that already have a header line.
  std::unordered_set<int32_t> vistos;
  for (int i = 0; i < g.N; ++i) {
    const TVektoCargaBalItem& item = g.Produtos.Items(i);
    // insert(...).second is true only the first time a code appears, so the headers follow first
    // occurrence. Items whose key is 0 or below get no header, which matches the condition for key
    // lines in GerarFamilia.
    if (item.Teclado().Tecla > 0 && vistos.insert(item.Teclado().Codigo_Teclado).second)
      g.adicionarSemRepetir(TipoArquivo::Teclados, i, cabecalhoTeclado(g, item));
  }
}

// 291 characters.
Registro teclaTeclado(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalTeclado& t = item.Teclado();
  // Keyboard 2, page 1, key 2, code 6, one zero, description 24 and 255 blanks make the 291
  // characters.
  return g.registro()
      .inteiro("Teclado.Codigo_Teclado", t.Codigo_Teclado, 2)
      .inteiro("Teclado.Pagina_Teclado", t.Pagina_Teclado, 1)
      .inteiro("Teclado.Tecla", t.Tecla, 2)
      .inteiro("Codigo", item.Codigo, 6)
      .zeros(1)
      .texto("Descricao", item.Descricao, 24)
      .brancos(255);
}

// The real number as it would be typed: 0.1, not 0.10000000000000001.
QString textoReal(double valor) {
  // The shortest form that reads back as the same double.
  return QString::number(valor, 'g', QLocale::FloatingPointShortest);
}

// The digits of a real number beyond the money range, scaled by 10^decimais and cut toward zero.
// Its whole part alone already has more digits than any field of these layouts, so only the
// leftmost digits ever reach the file.
QString digitosForaDaFaixa(double valor, int decimais) {
  // Worked example: 123456789012.75 with 1 decimal gives the whole part "123456789012". The
  // fraction 0.75 times 10 is 7.5, which yields the digit 7, so the result is "1234567890127". A
  // negative value keeps its "-" from the whole part, and its fraction is taken as an absolute
  // value.
  const double inteira = std::trunc(valor);
  QString digitos = QString::number(inteira, 'f', 0);
  double fracao = std::fabs(valor - inteira);
  for (int k = 0; k < decimais; ++k) {
    fracao *= 10;
    // The fraction stays in [0, 1) before each multiplication, so every digit is 0 to 9.
    const double digito = std::trunc(fracao);
    digitos.append(QChar(u'0' + static_cast<int>(digito)));
    fracao -= digito;
  }
  return digitos;
}

}  // namespace

CamposReais& CamposReais::real(const char* campo, double valor, int largura, int decimais) {
  // When the conversion returns a Dinheiro, the value is written as a money field. Any other
  // value, a non-finite one included, takes the digit path below.
  if (const std::optional<Dinheiro> dinheiro = Dinheiro::deRealMeioPar(valor)) {
    // The note count before the write ensures that only a note added by this decimal call gets its
    // value replaced.
    const size_t antes = m_r.notas().size();
    m_r.decimal(campo, *dinheiro, largura, decimais);
    // The note shows the number the item holds rather than its rounding.
    if (m_r.notas().size() > antes) m_r.notas().back().valor = textoReal(valor);
    return *this;
  }
  // NaN and infinity become "0", so a 3-character field holds "000". A finite value keeps its
  // digits, padded on the left with zeros.
  const QString digitos = std::isfinite(valor) ? digitosForaDaFaixa(valor, decimais) : QStringLiteral("0");
  const QString gravado = CompletarEsquerda(digitos, largura, u'0');
  m_r.codigo(campo, gravado);
  // Every value that takes this path is noted, whether it is out of range or not finite.
  m_r.notas().push_back({campo, textoReal(valor), gravado, MotivoNota::DigitosPerdidos});
  return *this;
}

Registro& ValidadeToledo(Registro& r, int32_t validade, bool emMeses) {
  r.validadeEmDias("Validade", validade, emMeses, 3);
  // The check uses the item's number as given, in days or months, and the note shows the three
  // characters just written. For example, 995 is noted as out of range, while 998 and 999 are
  // noted as special codes.
  if (validade >= 991 && validade <= 999)
    r.notas().push_back({"Validade", QString::number(validade), r.linha().right(3),
                         validade <= 997 ? MotivoNota::ValidadeForaDaFaixa : MotivoNota::ValidadeEspecial});
  return r;
}

bool PalavraPartidaNaEtiqueta(QStringView campo) {
  // Indices 24 and 25 are characters 25 and 26. A field of 25 characters or fewer never splits a
  // word.
  return campo.size() > kLarguraLinhaEtiqueta && campo[kLarguraLinhaEtiqueta - 1].isLetterOrNumber() &&
         campo[kLarguraLinhaEtiqueta].isLetterOrNumber();
}

Registro& DescricaoToledo(Registro& r, const QString& descricao) {
  // The record length before the write marks where the field starts, so sliced(inicio) is exactly
  // the 50 characters written.
  const int inicio = r.tamanho();
  r.texto("Descricao", descricao, 2 * kLarguraLinhaEtiqueta);
  const QString campo = r.linha().sliced(inicio);
  if (PalavraPartidaNaEtiqueta(campo))
    r.notas().push_back({"Descricao", descricao, campo, MotivoNota::PalavraPartida});
  std::vector<CampoRegistro>& campos = r.campos();
  if (!campos.empty() && campos.back().inicio == inicio) {
    campos.back() = {QStringLiteral("Descricao, linha 1 da etiqueta"), inicio, kLarguraLinhaEtiqueta};
    campos.push_back({QStringLiteral("Descricao, linha 2 da etiqueta"), inicio + kLarguraLinhaEtiqueta,
                      kLarguraLinhaEtiqueta});
  }
  return r;
}

int DigitoVerificadorEan13(QStringView doze) {
  int soma = 0;
  // Even indices weigh 1 and odd ones weigh 3. For "000000000001" the sum is 3 and the digit is
  // (10 - 3) % 10 = 7. Twelve zeros give 0. The first twelve characters must be digits.
  for (int k = 0; k < 12; ++k) soma += (doze[k].unicode() - u'0') * (k % 2 == 0 ? 1 : 3);
  return (10 - soma % 10) % 10;
}

Registro& EanFornecedorToledo(Registro& r, const QString& ean, bool vendidoPorEan) {
  // Counting notes before the write lets the code find the truncation note that this field alone
  // raised.
  const size_t antes = r.notas().size();
  const int inicio = r.tamanho();
  r.textoEsquerda("EAN13Fornecedor", ean, 12);
  // An empty string counts as all digits, but its length matches neither test below.
  const bool soDigitos = std::all_of(ean.begin(), ean.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  // trimmed() makes an EAN of blanks only count as absent. This check comes first, so an absent
  // EAN is never also noted as short or cut.
  if (vendidoPorEan && ean.trimmed().isEmpty()) {
    r.notas().push_back({"EAN13Fornecedor", ean, r.linha().sliced(inicio), MotivoNota::EanAusente});
    return r;
  }
  // An EAN-8 or a UPC-A fits the field, but the scale reads it as the start of another EAN-13.
  if (soDigitos && (ean.size() == 8 || ean.size() == 12)) {
    r.notas().push_back({"EAN13Fornecedor", ean, r.linha().sliced(inicio), MotivoNota::EanCurto});
    return r;
  }
  // A search for the cut-text note from textoEsquerda. Codes of 12 characters or fewer raise none,
  // so one of, say, ten digits returns here with no note.
  auto cortado = std::find_if(r.notas().begin() + static_cast<std::ptrdiff_t>(antes), r.notas().end(),
                              [](const NotaCampo& n) { return n.motivo == MotivoNota::TextoCortado; });
  if (cortado == r.notas().end()) return r;
  // For example, "0000000000017" has the check digit 7 and loses only that digit, so its note is
  // dropped. "0000000000018" is noted as a wrong check digit, and a 13-character code with letters
  // is noted as malformed.
  if (soDigitos && ean.size() == 13 && DigitoVerificadorEan13(ean) == ean[12].unicode() - u'0')
    r.notas().erase(cortado);  // the layout holds the EAN without its check digit
  else
    cortado->motivo =
        soDigitos && ean.size() == 13 ? MotivoNota::EanDigitoVerificador : MotivoNota::EanMalFormado;
  return r;
}

Registro& CamposIniciaisItem(Registro& r, const TVektoCargaBalItem& item) {
  // Department 2, sale-kind code, code 6 and price 6 with 2 decimals come first. ValidadeToledo
  // and DescricaoToledo then write shelf life 3 and description 50.
  r.inteiro("Setor.Codigo", item.Setor().Codigo, 2)
      .codigo("Tipo", CodigoTipoVenda(item.Tipo))
      .inteiro("Codigo", item.Codigo, 6)
      .decimal("ValorVenda", item.ValorVenda, 6, 2);
  ValidadeToledo(r, item.Validade, item.TipoValidade == tpvMeses);
  return DescricaoToledo(r, item.Descricao);
}

Registro ItemMGV5(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int32_t codigoTexto) {
  return item150(g, item, codigoTexto, false);
}

Registro ItemMGV6(const ExecucaoCarga& g, const TVektoCargaBalItem& item, int32_t codigoTexto) {
  return item150(g, item, codigoTexto, true);
}

Registro& NutricionalClassico(Registro& r, const TVektoCargaBalNutricional& n) {
  // The record opens with the constant "N", then the 6-digit code and one zero, before the portion
  // and the nutrients.
  return r.constante(u"N")
      .inteiro("Nutricional.Codigo", n.Codigo, 6)
      .zeros(1)
      .inteiro("Nutricional.Qtd", n.Qtd, 3)
      .codigo("Nutricional.UndPorcao", CodigoUndPorcao(n.UndPorcao))
      .inteiro("Nutricional.PartInteira", n.PartInteira, 2)
      .codigo("Nutricional.PartDecimal", CodigoPartDecimal(n.PartDecimal))
      .codigo("Nutricional.MedCaseira", CodigoMedCaseira(n.MedCaseira))
      .inteiro("Nutricional.ValorEnergetico", n.ValorEnergetico, 4)
      .decimal("Nutricional.Carboidrato", n.Carboidrato, 4, 1)
      .decimal("Nutricional.Proteina", n.Proteina, 3, 1)
      .decimal("Nutricional.GorduraTotal", n.GorduraTotal, 3, 1)
      .decimal("Nutricional.GorduraSaturada", n.GorduraSaturada, 3, 1)
      .decimal("Nutricional.GorduraTrans", n.GorduraTrans, 3, 1)
      .decimal("Nutricional.Fibra", n.Fibra, 3, 1)
      .decimal("Nutricional.Sodio", n.Sodio, 5, 1);
}

Registro& BlocoRdc429(Registro& r, const TVektoCargaBalNutricional& n) {
  // Integer and code fields are written as usual. The nutrients go through real(), which rounds
  // them halves to even and notes lost digits.
  CamposReais(r)
      .codigo("Nutricional.QtdeAutomaticaPorcao429", CodigoBooleano(n.QtdeAutomaticaPorcao429))
      .inteiro("Nutricional.QtdePorcEmb429", n.QtdePorcEmb429, 3)
      .inteiro("Nutricional.QtdePorcao429", n.QtdePorcao429, 3)
      .codigo("Nutricional.UndPorcao429", CodigoUndPorcao429(n.UndPorcao429))
      .inteiro("Nutricional.PartIntMedidaCaseira429", n.PartIntMedidaCaseira429, 2)
      .codigo("Nutricional.PartDecMedidaCaseira429", CodigoPartDecimal429(n.PartDecMedidaCaseira429))
      .codigo("Nutricional.MedCaseira429", CodigoMedCaseira429(n.MedCaseira429))
      .inteiro("Nutricional.ValorEnergetico429", n.ValorEnergetico429, 4)
      .decimal("Nutricional.Carboidrato429", n.Carboidrato429, 4, 1)
      .real("Nutricional.AcucaresTotais429", n.AcucaresTotais429, 3, 1)
      .real("Nutricional.AcucaresAdicionados429", n.AcucaresAdicionados429, 3, 1)
      .real("Nutricional.Proteinas429", n.Proteinas429, 3, 1)
      .real("Nutricional.GordurasTotais429", n.GordurasTotais429, 3, 1)
      .real("Nutricional.GordurasSaturadas429", n.GordurasSaturadas429, 3, 1)
      .real("Nutricional.GordurasTrans429", n.GordurasTrans429, 3, 1)
      .real("Nutricional.FibraAlimentar429", n.FibraAlimentar429, 3, 1)
      .real("Nutricional.Sodio429", n.Sodio429, 5, 1)
      .inteiro("Nutricional.AltoAcucar429", n.AltoAcucar429, 1)
      .inteiro("Nutricional.AltoGordura429", n.AltoGordura429, 1)
      .inteiro("Nutricional.AltoSodio429", n.AltoSodio429, 1)
      .real("Nutricional.Lactose429", n.Lactose429, 5, 1)
      .real("Nutricional.Galactose429", n.Galactose429, 5, 1);
  return r;
}

Registro TaraCurta(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalTaras& t = item.Tara();
  // Code 4, weight 6 with 3 decimals and description 20 make the 30 characters.
  return g.registro()
      .inteiro("Tara.Codigo", t.Codigo, 4)
      .decimal("Tara.Valor", t.Valor, 6, 3)
      .texto("Tara.Descricao", t.Descricao, 20);
}

Registro TaraMGV6(const ExecucaoCarga& g, const TVektoCargaBalItem& item) {
  const TVektoCargaBalTaras& t = item.Tara();
  Registro r = g.registro();
  // "N", code 4, kind 1 and weight 6, then 6 for the maximum and 20 for the description, make the
  // 38 characters.
  r.constante(u"N")
      .inteiro("Tara.Codigo", t.Codigo, 4)
      .inteiro("Tara.TipoTara", t.TipoTara, 1)
      .decimal("Tara.Valor", t.Valor, 6, 3);
  // The maximum tare only means something for tare kind 1.
  if (t.TipoTara == 1)
    r.decimal("Tara.ValorMaximoTara", t.ValorMaximoTara, 6, 3);
  else
    r.zeros(6);
  r.texto("Tara.Descricao", t.Descricao, 20);
  return r;
}

void GerarFamilia(ExecucaoCarga& g, const DescritorModelo& modelo) {
  // Dereferences the profile without a check: callers must pass a model that has one, as
  // GerarToledo does.
  const PerfilToledo& perfil = *modelo.perfilToledo;
  const bool normalizado = modelo.codigoTexto == RegraCodigoTexto::Normalizado;
  const ConstrutorItem construirItem = perfil.item == PerfilToledo::Item::MGV5Ver1 ? ItemMGV5Ver1
                                       : perfil.item == PerfilToledo::Item::MGV5   ? ItemMGV5
                                                                                   : ItemMGV6;
  const Construtor construirNutricional =
      perfil.nutricional == PerfilToledo::Nutricional::MGV7      ? NutricionalMGV7
      : perfil.nutricional == PerfilToledo::Nutricional::Triunfo ? NutricionalTriunfo
                                                                 : NutricionalMGV5;
  const Construtor construirTara = perfil.tara == PerfilToledo::Tara::MGV6 ? TaraMGV6 : TaraCurta;
  if (perfil.teclado && perfil.cabecalhosTeclado) cabecalhosTeclados(g);
  for (int i = 0; i < g.N; ++i) {
    TVektoCargaBalItem& item = g.Produtos.Items(i);
    // Under the other rule the text code is the item's own code, so an item with code 123 points
    // at text 123 even if it has no text.
    const int32_t codigoTexto = normalizado ? item.CodigoInformacaoExtra(modelo.modelo) : item.Codigo;
    g.adicionar(TipoArquivo::Produtos, i, construirItem(g, item, codigoTexto));
    if (perfil.teclado && item.Teclado().Tecla > 0)
      g.adicionar(TipoArquivo::Teclados, i, teclaTeclado(g, item));  // two items may share a key
    // A recipe of two characters or fewer writes no text line, yet the item record still carries
    // the text code.
    if (item.InformacaoExtra().Receita.size() > 2)
      g.adicionarSemRepetir(TipoArquivo::Receitas, i,
                            texto(g, item, normalizado ? "InformacaoExtra.Codigo" : "Codigo", codigoTexto));
    // Codes of 0 or below add no side line. Each side-file line is added without repeats, so items
    // sharing a sub-record share its line.
    if (item.Nutricional().Codigo > 0)
      g.adicionarSemRepetir(TipoArquivo::Nutricionais, i, construirNutricional(g, item));
    if (item.Tara().Codigo > 0) g.adicionarSemRepetir(TipoArquivo::Taras, i, construirTara(g, item));
    if (item.Fornecedor().Codigo > 0)
      g.adicionarSemRepetir(TipoArquivo::Fornecedores, i, fornecedor(g, item));
    if (item.Fracionador().Codigo > 0)
      g.adicionarSemRepetir(TipoArquivo::Fracionadores, i, fracionador(g, item));
    if (item.Conservacao().Codigo > 0)
      g.adicionarSemRepetir(TipoArquivo::Conservacoes, i, conservacao(g, item));
    if (perfil.camposExtras && item.Extra1().Codigo > 0)
      g.adicionarSemRepetir(TipoArquivo::CampoExtra1, i, extra1(g, item));
    if (perfil.camposExtras && item.Extra2().Codigo > 0)
      g.adicionarSemRepetir(TipoArquivo::CampoExtra2, i, extra2(g, item));
    if (item.Setor().Codigo > 0) g.adicionarSemRepetir(TipoArquivo::Setores, i, departamento(g, item));
    // The progress event comes after all of the item's lines.
    g.informarProduto(i);
  }
}

void ApenasInformarProgresso(ExecucaoCarga& g) {
  // Reports each item in order without writing any line.
  for (int i = 0; i < g.N; ++i) g.informarProduto(i);
}

}  // namespace cargabal::toledo
