/*
 * Turns item enumerations into the short codes written in load files and reads them back. The
 * weight-or-unit layouts share codigoPesoUnidade and pesoUnidadeDoCodigo over one pair of codes
 * per layout. The other enumerations write their value as zero-padded digits and are read back by
 * inverso, which searches the forward mapper.
 */
#include "cargabal/registro/Mapeadores.h"

#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/Modelos.h"

namespace cargabal {
namespace {

// The codes of the layouts that know only weight and unit.
struct PesoUnidade {
  const char* peso;
  const char* unidade;
};
// kFilizola and kUrano hold the same pair, so both layouts write and read the same codes.
constexpr PesoUnidade kFilizola{"P", "U"};
constexpr PesoUnidade kUrano{"P", "U"};
constexpr PesoUnidade kURF32{"0", "6"};
constexpr PesoUnidade kRamuza{"0", "1"};

// modelo is used only in the error message; the pair passed in decides the code.
QString codigoPesoUnidade(const TVektoCargaBalItem& item, TVektoCargaBalModelo modelo, PesoUnidade codigos) {
  switch (item.Tipo) {
    case tpvPeso:
      return QString::fromLatin1(codigos.peso);
    case tpvUnidade:
      return QString::fromLatin1(codigos.unidade);
    default:
      // Any sale kind other than weight or unit lands here, for example EAN-13, and the item is
      // refused rather than given a code.
      throw EVektoCargaBal(
          QStringLiteral(
              "O produto %1 tem o tipo de venda %2, que o modelo %3 não aceita (só peso ou unidade).")
              .arg(item.Codigo)
              .arg(QString::fromLatin1(NomeDe(item.Tipo).data(), NomeDe(item.Tipo).size()))
              .arg(TextoModelo(modelo)));
  }
}

std::optional<TVektoCargaBalTipoVenda> pesoUnidadeDoCodigo(QStringView codigo, PesoUnidade codigos) {
  // The comparison is exact: "p" or " P" gives no value.
  if (codigo == QLatin1String(codigos.peso)) return tpvPeso;
  if (codigo == QLatin1String(codigos.unidade)) return tpvUnidade;
  return std::nullopt;
}

// Left-pads with zeros but never cuts: value 3 with two digits gives "03", and 123 stays "123".
QString ordinal(int valor, int digitos) {
  return QString::number(valor).rightJustified(digitos, u'0');
}

// The value whose code the mapper gives, trying every value of the enumeration: a mapper and its
// inverse cannot disagree.
template <typename Enum>
std::optional<Enum> inverso(QStringView codigo, QString (*mapeador)(Enum)) {
  // A linear search in enumeration order: when several values give the same code, the lowest one
  // wins.
  for (size_t i = 0; i < NomesEnumeracao<Enum>::kNomes.size(); ++i)
    if (mapeador(static_cast<Enum>(i)) == codigo) return static_cast<Enum>(i);
  return std::nullopt;
}

}  // namespace

QString CodigoTipoVenda(TVektoCargaBalTipoVenda Tipo) {
  static const char* const kCodigos[] = {"0", "1", "2", "5"};
  // The enumerator's value indexes the table, so the code order follows the enumeration order.
  return QString::fromLatin1(kCodigos[Tipo]);
}

QString CodigoTipoVendaFilizola(const TVektoCargaBalItem& item) {
  return codigoPesoUnidade(item, modFilizola, kFilizola);
}
// The caller passes the model so that a refusal names it.
QString CodigoTipoVendaUrano(const TVektoCargaBalItem& item, TVektoCargaBalModelo modelo) {
  return codigoPesoUnidade(item, modelo, kUrano);
}
QString CodigoTipoVendaURF32(const TVektoCargaBalItem& item) {
  return codigoPesoUnidade(item, modUranoURF32, kURF32);
}
QString CodigoTipoVendaRamuza(const TVektoCargaBalItem& item) {
  return codigoPesoUnidade(item, modRamuza, kRamuza);
}

QString CodigoTipoValidade(TVektoCargaBalTipoValidade TipoValidade) {
  // Any value other than tpvMeses is written as "D".
  return TipoValidade == tpvMeses ? QStringLiteral("M") : QStringLiteral("D");
}
QString CodigoUndPorcao(TVektoCargaBalNutriUndPorcao UndPorcao) {
  // One digit: an enumerator of value 2 gives "2".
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
  // Two digits: value 7 gives "07".
  return ordinal(MedCaseira, 2);
}
QString CodigoMedCaseira429(TVektoCargaBalNutriMedCaseira429 MedCaseira) {
  return ordinal(MedCaseira, 2);
}
QString CodigoBooleano(bool valor) {
  return valor ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<TVektoCargaBalTipoVenda> TipoVendaDoCodigo(QStringView codigo) {
  // Read back through CodigoTipoVenda itself: "5" finds the enumerator at index 3.
  return inverso(codigo, CodigoTipoVenda);
}
std::optional<TVektoCargaBalTipoVenda> TipoVendaFilizolaDoCodigo(QStringView codigo) {
  return pesoUnidadeDoCodigo(codigo, kFilizola);
}
std::optional<TVektoCargaBalTipoVenda> TipoVendaUranoDoCodigo(QStringView codigo) {
  return pesoUnidadeDoCodigo(codigo, kUrano);
}
std::optional<TVektoCargaBalTipoVenda> TipoVendaURF32DoCodigo(QStringView codigo) {
  // URF32 reads "0" as weight and "6" as unit. Ramuza reads "1" as unit.
  return pesoUnidadeDoCodigo(codigo, kURF32);
}
std::optional<TVektoCargaBalTipoVenda> TipoVendaRamuzaDoCodigo(QStringView codigo) {
  return pesoUnidadeDoCodigo(codigo, kRamuza);
}
std::optional<TVektoCargaBalTipoValidade> TipoValidadeDoCodigo(QStringView codigo) {
  // Every value but tpvMeses writes "D", so reading "D" gives the first such value in enumeration
  // order.
  return inverso(codigo, CodigoTipoValidade);
}
std::optional<TVektoCargaBalNutriUndPorcao> UndPorcaoDoCodigo(QStringView codigo) {
  return inverso(codigo, CodigoUndPorcao);
}
std::optional<TVEKTOCargaBalNutriUndPorcao429> UndPorcao429DoCodigo(QStringView codigo) {
  return inverso(codigo, CodigoUndPorcao429);
}
std::optional<TVektoCargaBalNutriPartdecimal> PartDecimalDoCodigo(QStringView codigo) {
  return inverso(codigo, CodigoPartDecimal);
}
std::optional<TVektoCargaBalNutriPartdecimal429> PartDecimal429DoCodigo(QStringView codigo) {
  return inverso(codigo, CodigoPartDecimal429);
}
std::optional<TVektoCargaBalNutriMedCaseira> MedCaseiraDoCodigo(QStringView codigo) {
  // Only the two-digit form is found: "7" gives none, while "07" gives the value.
  return inverso(codigo, CodigoMedCaseira);
}
std::optional<TVektoCargaBalNutriMedCaseira429> MedCaseira429DoCodigo(QStringView codigo) {
  return inverso(codigo, CodigoMedCaseira429);
}
std::optional<bool> BooleanoDoCodigo(QStringView codigo) {
  // Compares against CodigoBooleano so writing and reading share one pair of codes. Any other text
  // gives none.
  if (codigo == CodigoBooleano(true)) return true;
  if (codigo == CodigoBooleano(false)) return false;
  return std::nullopt;
}

}  // namespace cargabal
