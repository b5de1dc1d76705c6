#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "cargabal/EVektoCargaBal.h"
#include "cargabal/Geracao.h"
#include "cargabal/Modelos.h"
#include "cargabal/Notas.h"
#include "cargabal/TVektoCargaBalItens.h"

namespace cargabal {

// The generator component: holds the items of one scale load and writes them in the layout of
// the chosen scale model. It owns its item list; every run happens on the caller's thread.
class TVektoCargaBal {
 public:
  TVektoCargaBal();
  TVektoCargaBal(const TVektoCargaBal&) = delete;
  TVektoCargaBal& operator=(const TVektoCargaBal&) = delete;

  TVektoCargaBalModelo Modelo = modFilizola;
  QString ModeloStr() const { return TextoModelo(Modelo); }

  TVektoCargaBalItens& Produtos() { return *m_Produtos; }
  const TVektoCargaBalItens& Produtos() const { return *m_Produtos; }
  // Hands a list over; the one it replaces is destroyed with its items.
  void SetProdutos(std::unique_ptr<TVektoCargaBalItens> produtos);

  TVektoCargaBalProgresso OnProgresso;

  // Full paths of the files written by the last run that passed its checks, in save order.
  const QStringList& ArquivosGerados() const { return m_ArquivosGerados; }

  // Checks the folder and the items, runs the model's writer and saves every non-empty list.
  // Throws EVektoCargaBal for refused input and EErroGravacao when a file cannot be written;
  // a file is always either whole or untouched.
  void GerarArquivos(const QString& ADiretorio);

  // The model's writer run without touching the disk: the notes, how many records each kind of
  // file would get and, with `rastrearRegistros`, every record with its field positions.
  struct Simulacao {
    NotasTruncamento notas;
    std::vector<RegistroRastreado> registros;
    std::array<qsizetype, kQuantidadeTiposArquivo> registrosPorTipo{};
  };
  Simulacao Simular(bool rastrearRegistros);
  // The same, keeping only the notes and the counts: each record goes to `opcoes.receber` as it is
  // made (see OpcoesSimulacao), so a load of any size costs no more than its items and its notes.
  Simulacao Simular(const OpcoesSimulacao& opcoes);

  // Fields of the last run that were written differently from what the items hold.
  const NotasTruncamento& Notas() const { return m_Notas; }

  // The names of the thirteen kinds for the current model.
  QString NomeArquivoProdutos() const { return NomeArquivo(Modelo, TipoArquivo::Produtos); }
  QString NomeArquivoSetores() const { return NomeArquivo(Modelo, TipoArquivo::Setores); }
  QString NomeArquivoReceitas() const { return NomeArquivo(Modelo, TipoArquivo::Receitas); }
  QString NomeArquivoNutricionais() const { return NomeArquivo(Modelo, TipoArquivo::Nutricionais); }
  QString NomeArquivoProdutosNutricionais() const {
    return NomeArquivo(Modelo, TipoArquivo::ProdutosNutricionais);
  }
  QString NomeArquivoProdutosReceitas() const { return NomeArquivo(Modelo, TipoArquivo::ProdutosReceitas); }
  QString NomeArquivoTaras() const { return NomeArquivo(Modelo, TipoArquivo::Taras); }
  QString NomeArquivoFornecedores() const { return NomeArquivo(Modelo, TipoArquivo::Fornecedores); }
  QString NomeArquivoFracionadores() const { return NomeArquivo(Modelo, TipoArquivo::Fracionadores); }
  QString NomeArquivoCampoExtra1() const { return NomeArquivo(Modelo, TipoArquivo::CampoExtra1); }
  QString NomeArquivoCampoExtra2() const { return NomeArquivo(Modelo, TipoArquivo::CampoExtra2); }
  QString NomeArquivoConservacoes() const { return NomeArquivo(Modelo, TipoArquivo::Conservacoes); }
  QString NomeArquivoTeclados() const { return NomeArquivo(Modelo, TipoArquivo::Teclados); }

 private:
  void executarEscritor(Geracao& geracao);
  void salvar(Geracao& geracao, const QString& pasta);  // `pasta` ends in a separator

  QStringList m_ArquivosGerados;
  std::unique_ptr<TVektoCargaBalItens> m_Produtos;
  NotasTruncamento m_Notas;
};

}  // namespace cargabal
