#pragma once

// Reading a load back: the files of one model become the items that were sent to the scale. Each layout
// has its reader (one source per layout, beside the writers' own); they share what is here: the files
// split into lines, a record read field by field in column order, and the joining of side records onto
// the items that link to them.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cargabal/modelo/Dinheiro.h"
#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/Modelos.h"
#include "cargabal/modelo/Notas.h"
#include "cargabal/modelo/PropriedadesItem.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal::leitura {

// A load that cannot be read (the error of the generator, under the readers' name).
using cargabal::ECargaDanificada;

// Something left out of the items, told to the user: a side record that no item links to, a file of
// another model in the folder. `linha` is 0 when it concerns the whole file.
struct AvisoLeitura {
  QString arquivo;
  int linha = 0;
  QString motivo;
};
QString DescreverAviso(const AvisoLeitura& aviso);

// The property paths a layout carries ("Codigo", "Setor.Descricao", "Nutricional.Sodio" ...): what `ler`
// writes, and what a round trip through the layout keeps.
using Propriedades = std::set<std::string>;
// The properties of all the lists.
Propriedades Unir(std::initializer_list<Propriedades> partes);
// The set of the paths given, each checked against the item's table (PropriedadesItem.h) when the
// program is compiled.
Propriedades Lista(std::initializer_list<propriedades::Caminho> caminhos);
// The paths from `primeiro` to `ultimo` in the table's order.
Propriedades Faixa(propriedades::Caminho primeiro, propriedades::Caminho ultimo);
// Every property of one sub-record ("Fornecedor"), the name checked when compiled.
Propriedades Subregistro(propriedades::NomeSubregistro nome);
// The classic nutrition facts, Nutricional.ValorEnergetico to Nutricional.Sodio, that every layout
// with a nutrition record carries.
const Propriedades& NutrientesClassicos();

// The bytes of each kind of file of a load, in TipoArquivo order; an empty optional where there is no
// such file.
using BytesCarga = std::array<std::optional<QByteArray>, kQuantidadeTiposArquivo>;

// The files a run would write, from the records it traced (TVektoCargaBal::Simular(true)): each line in
// Windows-1252, ended by CR LF; the files named in `descartados` (any letter case) left out. Read back by
// LerCarga, they give the items as the scale receives them.
BytesCarga BytesDosRegistros(const std::vector<RegistroRastreado>& registros,
                             const QStringList& descartados = {});

struct CargaLida {
  std::unique_ptr<TVektoCargaBalItens> itens;
  std::vector<AvisoLeitura> avisos;
  const Propriedades* propriedades = nullptr;
};

// Reads the load of `modelo` from its files (the model's names, found without regard to letter case);
// files of other models found in the folder are reported and left out. Throws ECargaDanificada.
CargaLida LerCarga(TVektoCargaBalModelo modelo, const QString& pasta);
// The same from bytes already in memory.
CargaLida LerCarga(TVektoCargaBalModelo modelo, const BytesCarga& arquivos);

// The properties the layout of `modelo` carries.
const Propriedades& PropriedadesDoModelo(TVektoCargaBalModelo modelo);

// ---- what the readers of the layouts share ----

// One load file as lines of text. Lines end in CR LF or in LF alone (a file edited by hand); the last
// line may lack its end. A byte-order mark is refused here; a NUL byte or a byte that Windows-1252 leaves
// undefined, by the field that reads it. `quebrarEmLF` false keeps LF inside the line (the Urano records
// start with one) and ends a line at CR LF only, or at an LF that follows the record's end character. The
// bytes stay Windows-1252: numbers are read from them as they are, and only the text fields, once their fill
// is removed, are decoded.
struct ArquivoLido {
  QString nome;
  QByteArray bytes;
  std::vector<std::pair<qsizetype, qsizetype>> linhas;  // start and length of each line in `bytes`

  int quantidade() const { return static_cast<int>(linhas.size()); }
  QByteArrayView linha(int indice) const {
    return QByteArrayView(bytes).sliced(linhas[indice].first, linhas[indice].second);
  }
};
ArquivoLido DividirLinhas(const QString& nome, const QByteArray& bytes, char16_t fimDeRegistro = 0);

// Reads one record field by field, in column order, the inverse of Registro: a reader reads like its
// layout. Every read checks the field; a fault throws ECargaDanificada naming the column.
class Campos {
 public:
  // The record at `indice` (0-based) of the file; its length must be `comprimento` (unless 0).
  Campos(const ArquivoLido& arquivo, int indice, int comprimento);

  // FormatarInteiro read back: fill on the left, an optional "-", digits ("00-12" is -12).
  int64_t inteiro(const char* campo, int largura, QChar preenchimento = u'0');
  // FormatarDecimal read back: the digits divided by 10^decimais.
  Dinheiro decimal(const char* campo, int largura, int decimais, QChar preenchimento = u'0');
  // CompletarDireita read back: blanks on the right removed.
  QString texto(const char* campo, int largura);
  // A text the record repeats from elsewhere (checked, not kept).
  void ignorarTexto(const char* campo, int largura);
  // CompletarEsquerda read back: the fill on the left removed (texts that themselves start with the fill
  // character cannot be told from it).
  QString textoEsquerda(const char* campo, int largura, QChar preenchimento = u'0');
  // A code of a mapper, as it stands.
  QByteArrayView codigo(const char* campo, int largura);
  // A code read back through the inverse of its mapper (Mapeadores.h); a code no value has is a fault.
  template <typename Valor>
  Valor mapeado(const char* campo, int largura, std::optional<Valor> (*inverso)(QStringView)) {
    const int coluna = m_posicao + 1;
    const QByteArrayView lido = tomar(campo, largura);
    char16_t unidades[8];
    const qsizetype n = std::min<qsizetype>(lido.size(), 8);
    for (qsizetype i = 0; i < n; ++i) unidades[i] = static_cast<unsigned char>(lido[i]);
    if (const std::optional<Valor> valor = inverso(QStringView(unidades, n))) return *valor;
    falharCampo(campo, coluna, QStringLiteral("código \"%1\" fora do mapeador").arg(decodificar(lido)));
  }
  // Fixed characters that must be there.
  Campos& constante(QStringView valor);
  Campos& brancos(int quantos) { return repetido(u' ', quantos); }
  Campos& zeros(int quantos) { return repetido(u'0', quantos); }

  // What is left of the record.
  QByteArrayView resto() const { return m_linha.sliced(m_posicao); }
  int posicao() const { return m_posicao; }
  void avancar(int quantos) { m_posicao += quantos; }
  void fim() const;  // nothing may be left

  [[noreturn]] void falhar(int coluna, const QString& motivo) const;  // column from 1
  [[noreturn]] void falharCampo(const char* campo, int coluna, const QString& motivo) const;
  int numeroLinha() const { return m_indice + 1; }
  QByteArrayView linha() const { return m_linha; }
  static QString decodificar(QByteArrayView bytes);

 private:
  QByteArrayView tomar(const char* campo, int largura);
  Campos& repetido(char16_t caractere, int quantos);
  void verificarTexto(QByteArrayView valor, int coluna) const;

  const ArquivoLido& m_arquivo;
  QByteArrayView m_linha;
  int m_indice;
  int m_posicao = 0;
};

// Joins the lines of a side file onto the items that link to them by a code. The writer adds a line
// for the first item that produces it and nothing for later items that produce an equal one, so the
// lines come in the order of the items that added them: the reader gives each line, in file order, to
// the next item after the previous one that carries its code; every other item with a code takes the
// latest line of its code before it (or the first line of that code). Lines no item links to are
// reported. Returns, per item, the index of its line or -1.
// With `reutilizar` false (files that keep every line, one per item) an item gets only a line of its
// own. Codes of 0 or below mean no link.
std::vector<int> Vincular(const std::vector<int64_t>& codigoDoItem, const std::vector<int64_t>& codigoDaLinha,
                          const ArquivoLido& arquivo, std::vector<AvisoLeitura>& avisos,
                          bool reutilizar = true);

// What a reader works on: the files of the load (absent kinds empty), the items it appends, the
// reports.
struct Contexto {
  TVektoCargaBalModelo modelo;
  std::array<std::optional<ArquivoLido>, kQuantidadeTiposArquivo> arquivos;
  TVektoCargaBalItens& itens;
  std::vector<AvisoLeitura>& avisos;

  const ArquivoLido* arquivo(TipoArquivo tipo) const {
    const auto& a = arquivos[static_cast<size_t>(tipo)];
    return a ? &*a : nullptr;
  }
};

}  // namespace cargabal::leitura
