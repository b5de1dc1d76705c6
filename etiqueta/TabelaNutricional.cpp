/*
 * Builds the nutrition table a label prints from an item's nutrition record, as far as the model's
 * layout carries it. MontarTabelaNutricional gives none when the layout lacks the energy field or
 * the record's checked fields are all unset. Otherwise it picks the RDC 429 table when the layout
 * carries its energy field, and the classic table when it does not. Both produce text: a portion
 * line with its household measure, and one row per nutrient with quantities in Brazilian decimals.
 */
#include "etiqueta/TabelaNutricional.h"

#include <array>

#include "cargabal/leitura/Leitura.h"

namespace cargabal::etiqueta {
namespace {

// The household measures in the order of both enumerations (the RDC 429 one adds the last two).
constexpr std::array<const char*, 29> kMedidas = {
    "colher de sopa", "colher de café", "colher de chá", "xícara",        "de xícara", "unidade",
    "pacote",         "fatia",          "fatia fina",    "pedaço",        "folha",     "pão",
    "biscoito",       "bisnaguinha",    "disco",         "copo",          "porção",    "tablete",
    "sachê",          "almôndega",      "bife",          "filé",          "concha",    "bala",
    "prato fundo",    "pitada",         "lata",          "xícara de chá", "prato raso"};
// Index 0 means no fraction. medidaCaseira only prints indexes 1 to 5.
constexpr std::array<const char*, 6> kFracoes = {"", "1/4", "1/3", "1/2", "2/3", "3/4"};

// An index outside the table gives an empty measure name.
QString medida(int medida) {
  return medida >= 0 && medida < static_cast<int>(kMedidas.size()) ? QString::fromUtf8(kMedidas[medida])
                                                                   : QString();
}

// "1 1/2 xícara", "1/2 xícara", "2 fatias" kept as the scale's words: the whole part, the fraction, the
// measure.
QString medidaCaseira(int inteira, int fracao, int qual) {
  // For example, (1, 3, 3) gives "1 1/2 xícara", and (0, 3, 7) gives "1/2 fatia": a zero whole
  // part is left out.
  QStringList partes;
  if (inteira > 0) partes << QString::number(inteira);
  if (fracao > 0 && fracao < static_cast<int>(kFracoes.size())) partes << QLatin1String(kFracoes[fracao]);
  partes << medida(qual);
  return partes.join(u' ');
}

// A quantity as the table prints it: Brazilian decimals, no trailing zeros ("30,5", "380").
QString quantidade(Dinheiro valor) {
  // Trailing zeros are dropped only after a point, then a bare point goes too. So "30.50" becomes
  // "30,5" and "380.00" becomes "380", while "380" keeps its zero.
  QString texto = valor.texto();
  while (texto.endsWith(u'0') && texto.contains(u'.')) texto.chop(1);
  if (texto.endsWith(u'.')) texto.chop(1);
  return texto.replace(u'.', u',');
}

QString quantidade(double valor) {
  // When the conversion gives no value, the table shows "?" instead of a number.
  const std::optional<Dinheiro> exato = Dinheiro::deRealMeioPar(valor);
  return exato ? quantidade(*exato) : QStringLiteral("?");
}

bool temValores(const TVektoCargaBalNutricional& n) {
  const Dinheiro zero;
  // Each field is compared with a default-constructed Dinheiro. Any one differing is enough to
  // print the table.
  return n.Codigo != 0 || n.Qtd != 0 || n.ValorEnergetico != 0 || n.Carboidrato != zero ||
         n.Proteina != zero || n.GorduraTotal != zero || n.GorduraSaturada != zero ||
         n.GorduraTrans != zero || n.Fibra != zero || n.Sodio != zero || n.ValorEnergetico429 != 0 ||
         n.Carboidrato429 != zero;
}

// The portion says only what the layout carries: the quantity, its unit, the household measure.
TabelaNutricional classica(const TVektoCargaBalNutricional& n, const leitura::Propriedades& propriedades) {
  TabelaNutricional t;
  // The unit and the household measure are added only when the layout carries them. Any unit other
  // than grams or millilitres reads "unidades".
  QString porcao = QStringLiteral("Porção: %1").arg(n.Qtd);
  if (propriedades.count("Nutricional.UndPorcao"))
    porcao += n.UndPorcao == tpGramas       ? QStringLiteral(" g")
              : n.UndPorcao == tpMililitros ? QStringLiteral(" ml")
                                            : QStringLiteral(" unidades");
  if (propriedades.count("Nutricional.MedCaseira"))
    porcao += QStringLiteral(" (%1)").arg(medidaCaseira(n.PartInteira, n.PartDecimal, n.MedCaseira));
  t.porcao = porcao;
  // The rows are in fixed order; energy is printed as a whole number.
  t.linhas = {{QStringLiteral("Valor energético (kcal)"), QString::number(n.ValorEnergetico)},
              {QStringLiteral("Carboidratos (g)"), quantidade(n.Carboidrato)},
              {QStringLiteral("Proteínas (g)"), quantidade(n.Proteina)},
              {QStringLiteral("Gorduras totais (g)"), quantidade(n.GorduraTotal)},
              {QStringLiteral("Gorduras saturadas (g)"), quantidade(n.GorduraSaturada)},
              {QStringLiteral("Gorduras trans (g)"), quantidade(n.GorduraTrans)},
              {QStringLiteral("Fibra alimentar (g)"), quantidade(n.Fibra)},
              {QStringLiteral("Sódio (mg)"), quantidade(n.Sodio)}};
  return t;
}

TabelaNutricional rdc429(const TVektoCargaBalNutricional& n, bool lactoseGalactose) {
  TabelaNutricional t;
  t.rdc429 = true;
  // The RDC 429 portion always carries its unit and measure; any unit other than millilitres
  // prints as "g".
  t.porcao = QStringLiteral("Porção: %1 %2 (%3)")
                 .arg(QString::number(n.QtdePorcao429),
                      n.UndPorcao429 == tpMililitros429 ? QStringLiteral("ml") : QStringLiteral("g"),
                      medidaCaseira(n.PartIntMedidaCaseira429, n.PartDecMedidaCaseira429, n.MedCaseira429));
  // When the scale computes the count itself, the line says so instead of printing the stored
  // number.
  t.porcoesPorEmbalagem = n.QtdeAutomaticaPorcao429
                              ? QStringLiteral("Porções por embalagem: calculadas pela balança")
                              : QStringLiteral("Porções por embalagem: %1").arg(n.QtdePorcEmb429);
  t.linhas = {{QStringLiteral("Valor energético (kcal)"), QString::number(n.ValorEnergetico429)},
              {QStringLiteral("Carboidratos (g)"), quantidade(n.Carboidrato429)},
              {QStringLiteral("Açúcares totais (g)"), quantidade(n.AcucaresTotais429)},
              {QStringLiteral("Açúcares adicionados (g)"), quantidade(n.AcucaresAdicionados429)},
              {QStringLiteral("Proteínas (g)"), quantidade(n.Proteinas429)},
              {QStringLiteral("Gorduras totais (g)"), quantidade(n.GordurasTotais429)},
              {QStringLiteral("Gorduras saturadas (g)"), quantidade(n.GordurasSaturadas429)},
              {QStringLiteral("Gorduras trans (g)"), quantidade(n.GordurasTrans429)},
              {QStringLiteral("Fibras alimentares (g)"), quantidade(n.FibraAlimentar429)},
              {QStringLiteral("Sódio (mg)"), quantidade(n.Sodio429)}};
  // Lactose and galactose rows need both the layout property and the item's own flag.
  if (lactoseGalactose && n.ImprimeLactoseGalactose != 0) {
    t.linhas.push_back({QStringLiteral("Lactose (g)"), quantidade(n.Lactose429)});
    t.linhas.push_back({QStringLiteral("Galactose (g)"), quantidade(n.Galactose429)});
  }
  // The fixed order of these checks gives the order the magnifier lists its nutrients in.
  if (n.AltoAcucar429 != 0) t.altoEm << QStringLiteral("AÇÚCAR ADICIONADO");
  if (n.AltoGordura429 != 0) t.altoEm << QStringLiteral("GORDURA SATURADA");
  if (n.AltoSodio429 != 0) t.altoEm << QStringLiteral("SÓDIO");
  return t;
}

}  // namespace

std::optional<TabelaNutricional> MontarTabelaNutricional(const TVektoCargaBalNutricional& nutricional,
                                                         TVektoCargaBalModelo modelo) {
  const leitura::Propriedades& propriedades = leitura::PropriedadesDoModelo(modelo);
  // A layout without the classic energy field gets no table, and neither does an all-unset record.
  if (!propriedades.count("Nutricional.ValorEnergetico") || !temValores(nutricional)) return std::nullopt;
  // When the layout carries the RDC 429 energy field, it takes the RDC 429 table over the classic
  // one.
  if (propriedades.count("Nutricional.ValorEnergetico429"))
    return rdc429(nutricional, propriedades.count("Nutricional.ImprimeLactoseGalactose") > 0);
  return classica(nutricional, propriedades);
}

}  // namespace cargabal::etiqueta
