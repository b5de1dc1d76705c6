#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

#include "cargabal/carga/HistoricoEnvios.h"
#include "cargabal/carga/RegistroEnviados.h"
#include "cargabal/formats/ExecucaoCarga.h"
#include "cargabal/modelo/EVektoCargaBal.h"
#include "cargabal/modelo/Modelos.h"
#include "cargabal/modelo/Notas.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal {

class TrocaCarga;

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

  // Full paths of the files of the last run's load, in save order: filled only once the whole load is
  // in place (empty after a run that failed).
  const QStringList& ArquivosGerados() const { return m_ArquivosGerados; }

  // File names the run writes but does not keep: their lists are dropped and any file of that name
  // leaves the folder together with the old load (the window's Filizola load keeps only CADTXT.TXT).
  // Their notes are dropped too (Notas, Simular): they tell of nothing the folder holds.
  QStringList ArquivosDescartados;

  // Whether the run keeps the folder's record of what was sent (RegistroEnviados), updated with its
  // items in the same replacement as the load. A folder that already has a record always gets it
  // updated, whoever writes there.
  bool RegistrarEnviados = false;
  // Whether the load holds only the products that changed ("  Alterados", `exportar --alterados`): the
  // record then tells so, with the size and digest of each file, so that the next such run can tell
  // whether the scale's software has taken it yet.
  bool CargaParcial = false;
  // The run's entry in the folder's history (HistoricoEnvios): who sent and how ("programa", "modo",
  // "removidos"), completed by the run with the model, the files and their sizes, and the products whose
  // values changed, once the load is in place. None when empty (`gerar`, `converter`).
  QJsonObject Historico;
  // The programs set it from the shop's setting (data/ConfiguracaoHistorico.h).
  LimitesHistorico LimitesDoHistorico;

  // The files a run keeps in a load folder besides the load (the record and the history): a folder's
  // recovery also clears what a killed run left of them.
  static QStringList ArquivosDeRegistro() {
    return {RegistroEnviados::NomeArquivo(), HistoricoEnvios::NomeArquivo()};
  }

  // How long a run waits for another run writing into the same folder (another program, or a
  // scheduled export) before it gives up with EPastaOcupada.
  std::chrono::milliseconds EsperaPastaOcupada{std::chrono::seconds(60)};

  // Checks the folder and the items, runs the model's writer and puts the load in the folder as a
  // whole: every non-empty list becomes its file, and the files of the model that this run does not
  // write leave the folder, so that the folder never mixes two loads. One run at a time per folder
  // (TravaPasta); a replacement a killed run left is finished or undone first (TrocaCarga).
  // Throws EVektoCargaBal for refused input, EPastaOcupada when the folder stays busy, and
  // EErroGravacao when the load cannot be written, with a message saying which load the folder holds.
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
  void executarEscritor(ExecucaoCarga& geracao);
  // The notes of the files the run keeps (see ArquivosDescartados).
  NotasTruncamento notasMantidas(NotasTruncamento notas) const;
  // Finishes every list to keep on the disk and hands it to the folder's replacement, with the files
  // that leave the folder; the paths of the load's files. `pasta` ends in a separator.
  QStringList prepararTroca(ExecucaoCarga& geracao, const QString& pasta, TrocaCarga& troca);
  void registrarHistorico(const QString& pasta, QJsonObject entrada) const;

  QStringList m_ArquivosGerados;
  std::vector<ArquivoEnviado> m_arquivosParciais;  // the files of a partial load, for the record
  std::unique_ptr<TVektoCargaBalItens> m_Produtos;
  NotasTruncamento m_Notas;
};

}  // namespace cargabal
