/*
 * Turns the run's enumeration values into the codes the layouts write. The one-character sale
 * kinds of the weight-and-unit layouts all go through `codigoPesoUnidade`, which throws
 * `EVektoCargaBal` for any other kind. Numeric enumerations become zero-padded numbers.
 */
#include "cargabal/Mapeadores.h"

#include "cargabal/EVektoCargaBal.h"
#include "cargabal/Modelos.h"

namespace cargabal {
namespace {

// `modelo` is used only to name the model in the refusal message.
QString codigoPesoUnidade(const TVektoCargaBalItem& item, TVektoCargaBalModelo modelo, const char* peso,
                          const char* unidade) {
  switch (item.Tipo) {
    case tpvPeso:
      return QString::fromLatin1(peso);
    case tpvUnidade:
      return QString::fromLatin1(unidade);
    // Every kind other than weight or unit, not only EAN-13, lands here.
    default:
      throw EVektoCargaBal(
          QStringLiteral(
              "O produto %1 tem o tipo de venda %2, que o modelo %3 não aceita (só peso ou unidade).")
              .arg(item.Codigo)
              .arg(QString::fromLatin1(NomeDe(item.Tipo).data(), NomeDe(item.Tipo).size()))
              .arg(TextoModelo(modelo)));
  }
}

// Pads with zeros but never cuts, so `ordinal(3, 2)` gives "03" and `ordinal(26, 1)` gives "26".
QString ordinal(int valor, int digitos) {
  return QString::number(valor).rightJustified(digitos, u'0');
}

}  // namespace

QString CodigoTipoVenda(TVektoCargaBalTipoVenda Tipo) {
  static const char* const kCodigos[] = {"0", "1", "2", "5"};
  // The table is indexed by the enumeration value, in enumeration order.
  return QString::fromLatin1(kCodigos[Tipo]);
}

QString CodigoTipoVendaFilizola(const TVektoCargaBalItem& item) {
  // The model is fixed here, so a refusal always names Filizola.
  return codigoPesoUnidade(item, modFilizola, "P", "U");
}
QString CodigoTipoVendaUrano(const TVektoCargaBalItem& item, TVektoCargaBalModelo modelo) {
  // Takes the model from the caller, so the refusal names the model being generated.
  return codigoPesoUnidade(item, modelo, "P", "U");
}
QString CodigoTipoVendaURF32(const TVektoCargaBalItem& item) {
  return codigoPesoUnidade(item, modUranoURF32, "0", "6");
}
QString CodigoTipoVendaRamuza(const TVektoCargaBalItem& item) {
  return codigoPesoUnidade(item, modRamuza, "0", "1");
}

QString CodigoTipoValidade(TVektoCargaBalTipoValidade TipoValidade) {
  // Any value other than `tpvMeses` gives "D".
  return TipoValidade == tpvMeses ? QStringLiteral("M") : QStringLiteral("D");
}
QString CodigoUndPorcao(TVektoCargaBalNutriUndPorcao UndPorcao) {
  return ordinal(UndPorcao, 1);
}
QString CodigoUndPorcao429(TVEKTOCargaBalNutriUndPorcao429 UndPorcao429) {
  return ordinal(UndPorcao429, 1);
}
QString CodigoPartDecimal(TVektoCargaBalNutriPartdecimal PartDecimal) {
  return ordinal(PartDecimal, 1);
}
QString CodigoPartDecimal429(TVektoCargaBalNutriPartdecimal429 PartDecimal) {
  return ordinal(PartDecimal, 1);
}
QString CodigoMedCaseira(TVektoCargaBalNutriMedCaseira MedCaseira) {
  return ordinal(MedCaseira, 2);
}
QString CodigoMedCaseira429(TVektoCargaBalNutriMedCaseira429 MedCaseira) {
  return ordinal(MedCaseira, 2);
}
QString CodigoBooleano(bool valor) {
  return valor ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace cargabal
