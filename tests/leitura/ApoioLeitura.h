#pragma once

// What the reading tests share: a seeded generator of item lists whose values fit a layout, and the
// files of a folder.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/leitura/Leitura.h"
#include "cli/EscritaItensJson.h"

namespace cargabal::teste {

inline const std::vector<TVektoCargaBalModelo>& TodosOsModelos() {
  static const std::vector<TVektoCargaBalModelo> modelos = [] {
    std::vector<TVektoCargaBalModelo> lista;
    for (const DescritorModelo& d : Descritores()) lista.push_back(d.modelo);
    return lista;
  }();
  return modelos;
}

// Every file of a folder by name.
inline QMap<QString, QByteArray> ArquivosDaPasta(const QString& pasta) {
  QMap<QString, QByteArray> arquivos;
  for (const QString& nome : QDir(pasta).entryList(QDir::Files)) {
    QFile arquivo(QDir(pasta).filePath(nome));
    if (arquivo.open(QIODevice::ReadOnly)) arquivos.insert(nome, arquivo.readAll());
  }
  return arquivos;
}

// Items whose every value fits the layout of `modelo` as the reader reads it back: numbers within their
// widths and decimals, texts within their fields without trailing blanks (the fill), in Windows-1252,
// lots and supplier EAN-13 not starting with "0", side records whose content follows from their code
// (so items sharing a code share the line), and the item's link codes equal to the sub-records' own.
class GeradorItens {
 public:
  GeradorItens(TVektoCargaBalModelo modelo, uint32_t semente) : m_modelo(modelo), m_aleatorio(semente) {}

  std::unique_ptr<TVektoCargaBalItens> itens(int quantos) {
    auto lista = std::make_unique<TVektoCargaBalItens>();
    std::vector<int32_t> codigos;
    while (static_cast<int>(codigos.size()) < quantos) {
      const int32_t c = numero(1, 9999);
      if (std::find(codigos.begin(), codigos.end(), c) == codigos.end()) codigos.push_back(c);
    }
    for (int32_t codigo : codigos) preencher(lista->New(), codigo);
    return lista;
  }

 private:
  bool urano() const { return m_modelo == modUrano || m_modelo == modUranoS; }
  bool pesoUnidade() const {
    return m_modelo == modFilizola || urano() || m_modelo == modUranoURF32 || m_modelo == modRamuza;
  }

  int numero(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(m_aleatorio); }
  bool moeda() { return numero(0, 1) == 1; }
  Dinheiro decimal(int maximo, int decimais) {
    static constexpr int64_t kFator[] = {10000, 1000, 100, 10, 1};
    return Dinheiro::deDezMilesimos(static_cast<int64_t>(numero(0, maximo)) * kFator[decimais]);
  }
  template <typename Enum>
  Enum enumeracao() {
    return static_cast<Enum>(numero(0, static_cast<int>(NomesEnumeracao<Enum>::kNomes.size()) - 1));
  }

  // Letters, digits, accents, quotes and a backslash (the JSON must escape them), never a trailing blank.
  QString texto(int maximo, int minimo = 0) {
    static const QString kLetras = QStringLiteral("ABCDEFGHIJ KLMNOPQRSTUVWXYZ abcçãéúÁÊ\"\\'-/0123456789€");
    const int tamanho = numero(minimo, maximo);
    QString t;
    for (int i = 0; i < tamanho; ++i) t.append(kLetras[numero(0, static_cast<int>(kLetras.size()) - 1)]);
    while (t.endsWith(u' ')) t.chop(1);
    while (t.size() < minimo) t.append(u'X');
    return t;
  }
  // A text that follows from a code: items sharing the code share the record.
  QString textoDoCodigo(const char* campo, int codigo, int maximo) {
    std::mt19937 a(static_cast<uint32_t>(codigo) * 7919u +
                   static_cast<uint32_t>(qHash(QLatin1String(campo))));
    std::swap(a, m_aleatorio);
    QString t = texto(maximo);
    std::swap(a, m_aleatorio);
    return t;
  }
  QString semZeroInicial(int maximo) {
    QString t = QString::number(numero(1, 9)) + texto(maximo - 1).remove(u' ').remove(u'\\');
    return t.left(maximo);
  }

  void preencher(TVektoCargaBalItem& item, int32_t codigo) {
    const auto tiposPesoUnidade = [&] { return moeda() ? tpvPeso : tpvUnidade; };
    item.Codigo = codigo;
    item.Descricao = texto(20);
    item.ValorVenda = decimal(999999, 2);
    item.Tipo = pesoUnidade() ? tiposPesoUnidade() : enumeracao<TVektoCargaBalTipoVenda>();
    // The Toledo family reads 991 to 999 otherwise than as days (a note): the round trip stays below.
    item.Validade = static_cast<int16_t>(numero(0, 990));
    item.TipoValidade = enumeracao<TVektoCargaBalTipoValidade>();
    // Only Urano URF32 carries the months; the other layouts read the number as days (a note).
    if (m_modelo != modUranoURF32) item.TipoValidade = tpvDias;
    item.ModeloEtiqueta = static_cast<int16_t>(numero(0, 99));
    item.ImpValidade = static_cast<int16_t>(numero(0, 9));
    item.ImpEmbalagem = static_cast<int16_t>(numero(0, 9));
    item.Lote = moeda() ? QStringLiteral("0") : semZeroInicial(12);
    item.EAN13Fornecedor = moeda() ? QString() : semZeroInicial(12);
    // An item sold by EAN-13 without an EAN gets twelve zeros, a note.
    if (item.EAN13Fornecedor.isEmpty() && (item.Tipo == tpvEAN13 || item.Tipo == tpvEAN13Und))
      item.EAN13Fornecedor = QStringLiteral("789");

    item.Setor().Codigo = numero(0, 6);
    item.Setor().Descricao =
        item.Setor().Codigo > 0 ? textoDoCodigo("Setor", item.Setor().Codigo, 12) : QString();
    if (m_modelo == modFilizola && moeda()) item.Setor().Descricao = texto(12);

    if (numero(0, 3) > 0) {
      TVektoCargaBalTeclado& t = item.Teclado();
      t.Tecla = numero(1, 99);
      t.Pagina_Teclado = numero(0, 9);
      t.Codigo_Teclado = numero(1, 4);
    }

    // Texts: a shared code (that no product code can take) or the product's own.
    TVektoCargaBalInformacaoExtra& info = item.InformacaoExtra();
    const int escolha = numero(0, 2);
    if (escolha == 1) {
      info.Codigo = 900000 + numero(1, 4);
      info.Receita = textoDoCodigo("Receita", info.Codigo, 200).append(QStringLiteral("abc"));
      info.Observacao = textoDoCodigo("Observacao", info.Codigo, 100);
    } else if (escolha == 2) {
      info.Receita = texto(240, 3);
      info.Observacao = texto(100);
    }
    if (m_modelo == modFilizola || urano() || m_modelo == modUranoURF32 || m_modelo == modToledo) {
      info.Observacao.clear();
      if (escolha == 1) info.Receita = texto(240, 3);  // these layouts key the text by the product
    }

    TVektoCargaBalNutricional& n = item.Nutricional();
    if (numero(0, 2) > 0) {
      const int c = numero(1, 5);
      std::mt19937 a(static_cast<uint32_t>(static_cast<uint32_t>(c) * 104729u));
      std::swap(a, m_aleatorio);
      n.Codigo = c;
      n.Qtd = urano() ? 1 : numero(1, 999);
      n.UndPorcao = enumeracao<TVektoCargaBalNutriUndPorcao>();
      n.PartInteira = numero(0, 99);
      n.PartDecimal = enumeracao<TVektoCargaBalNutriPartdecimal>();
      n.MedCaseira = enumeracao<TVektoCargaBalNutriMedCaseira>();
      n.ValorEnergetico = numero(0, 999);
      for (Dinheiro* d : {&n.Carboidrato, &n.Proteina, &n.GorduraTotal, &n.GorduraSaturada, &n.GorduraTrans,
                          &n.Fibra, &n.Sodio})
        *d = decimal(99, 1);
      n.QtdeAutomaticaPorcao429 = moeda();
      n.QtdePorcEmb429 = numero(0, 999);
      n.QtdePorcao429 = numero(0, 999);
      n.UndPorcao429 = enumeracao<TVEKTOCargaBalNutriUndPorcao429>();
      n.PartIntMedidaCaseira429 = numero(0, 99);
      n.PartDecMedidaCaseira429 = enumeracao<TVektoCargaBalNutriPartdecimal429>();
      n.MedCaseira429 = enumeracao<TVektoCargaBalNutriMedCaseira429>();
      n.ValorEnergetico429 = numero(0, 9999);
      n.Carboidrato429 = decimal(9999, 1);
      for (double* d :
           {&n.AcucaresTotais429, &n.AcucaresAdicionados429, &n.Proteinas429, &n.GordurasTotais429,
            &n.GordurasSaturadas429, &n.GordurasTrans429, &n.FibraAlimentar429})
        *d = numero(0, 999) / 10.0;
      for (double* d : {&n.Sodio429, &n.Lactose429, &n.Galactose429}) *d = numero(0, 99999) / 10.0;
      n.AltoAcucar429 = numero(0, 9);
      n.AltoGordura429 = numero(0, 9);
      n.AltoSodio429 = numero(0, 9);
      n.ImprimeLactoseGalactose = numero(0, 9);
      for (double* d : {&n.AcucaresAdicionadosEstendido429, &n.AcucaresTotaisEstendido429,
                        &n.GordurasTotaisEstendido429, &n.ProteinasEstendido429})
        *d = numero(0, 99999) / 100.0;
      std::swap(a, m_aleatorio);
      // Filizola keys its nutrition by the product and writes it only with a title.
      if (m_modelo == modFilizola) n.Descricao = texto(35, 1);
    }

    TVektoCargaBalTaras& tara = item.Tara();
    if (m_modelo == modFilizola || m_modelo == modRamuza) {
      tara.Valor = decimal(9999, 3);
    } else if (moeda()) {
      tara.Codigo = numero(1, 5);
      std::mt19937 a(static_cast<uint32_t>(static_cast<uint32_t>(tara.Codigo) * 31337u));
      std::swap(a, m_aleatorio);
      tara.Valor = decimal(999999, 3);
      tara.Descricao = texto(20);
      tara.TipoTara = numero(0, 2);
      tara.ValorMaximoTara = tara.TipoTara == 1 ? decimal(999999, 3) : Dinheiro();
      std::swap(a, m_aleatorio);
    }
    item.CodigoTara = tara.Codigo;

    const auto lateral = [&](auto& sub, const char* nome, auto preencherSub) {
      if (!moeda()) return 0;
      sub.Codigo = static_cast<int16_t>(numero(1, 5));
      std::mt19937 a(static_cast<uint32_t>(sub.Codigo * 7 + qHash(QLatin1String(nome))));
      std::swap(a, m_aleatorio);
      preencherSub(sub);
      std::swap(a, m_aleatorio);
      return static_cast<int>(sub.Codigo);
    };
    item.CodigoFornecedor =
        static_cast<int16_t>(lateral(item.Fornecedor(), "F", [&](TVektoCargaBalFornecedor& f) {
          f.Observacao = texto(100);
          for (QString* d : {&f.Descricao1, &f.Descricao2, &f.Descricao3, &f.Descricao4, &f.Descricao5})
            *d = texto(56);
        }));
    const auto tres = [&](auto& s) {
      s.Observacao = texto(100);
      for (QString* d : {&s.Descricao1, &s.Descricao2, &s.Descricao3}) *d = texto(56);
    };
    item.CodigoFracionador = static_cast<int16_t>(lateral(item.Fracionador(), "Fr", tres));
    item.CodigoConservacao = static_cast<int16_t>(lateral(item.Conservacao(), "C", tres));
    const auto cinco = [&](auto& e) {
      e.Observacao = texto(100);
      for (QString* l : {&e.Linha1, &e.Linha2, &e.Linha3, &e.Linha4, &e.Linha5}) *l = texto(56);
    };
    item.CodigoExtra1 = static_cast<int16_t>(lateral(item.Extra1(), "E1", cinco));
    item.CodigoExtra2 = static_cast<int16_t>(lateral(item.Extra2(), "E2", cinco));
  }

  TVektoCargaBalModelo m_modelo;
  std::mt19937 m_aleatorio;
};

}  // namespace cargabal::teste
