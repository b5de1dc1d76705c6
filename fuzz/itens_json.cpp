// Hostile load documents: whatever bytes arrive, the JSON item reader either refuses them with a
// message or hands over items that every one of the eleven writers turns into load files (or refuses
// with a message of its own). Anything else (a crash, undefined behaviour, an unexpected exception,
// a half-written file) is a finding.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/modelo/EVektoCargaBal.h"
#include "cli/LeitorItensJson.h"

using namespace cargabal;

namespace {

// Large enough for every writer's paths and duplicate rules, small enough to keep each run quick.
constexpr int32_t kMaximoItens = 64;

[[noreturn]] void Falhar(const char* motivo, const QString& detalhe) {
  std::fprintf(stderr, "%s: %s\n", motivo, detalhe.toUtf8().constData());
  std::abort();
}

void ExigirMensagem(const ErroCargaBal& erro) {
  if (erro.mensagem().trimmed().isEmpty()) Falhar("recusa sem mensagem", QString());
}

// Files on a memory file system when there is one: every input writes up to eleven loads.
QString PastaSaida() {
  static QTemporaryDir pasta(
      QDir(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath())
          .filePath(QStringLiteral("cargabal-fuzz-XXXXXX")));
  return pasta.path();
}

void VerificarArquivos(const TVektoCargaBal& bal) {
  for (const QString& caminho : bal.ArquivosGerados()) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) Falhar("arquivo listado não existe", caminho);
    const QByteArray bytes = arquivo.readAll();
    if (bytes.isEmpty() || !bytes.endsWith("\r\n")) Falhar("arquivo vazio ou sem CR LF no fim", caminho);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const QByteArray documento(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  std::unique_ptr<TVektoCargaBalItens> itens;
  try {
    itens = cli::LerItensJson(documento);
  } catch (const cli::EItensJson& erro) {
    ExigirMensagem(erro);
    return 0;
  }
  if (!itens) Falhar("documento aceito sem lista de itens", QString());
  if (itens->Count() > kMaximoItens) return 0;

  TVektoCargaBal bal;
  bal.SetProdutos(std::move(itens));
  bal.OnProgresso = [](const QString& mensagem, int32_t atual, int32_t total) {
    if (mensagem.isEmpty() || atual < 0 || atual > total) Falhar("progresso inválido", mensagem);
  };
  const QString pasta = PastaSaida();
  for (const DescritorModelo& d : Descritores()) {
    bal.Modelo = d.modelo;
    try {
      bal.Simular(true);
      // The streamed simulation of `verificar` and `previa --item N`.
      OpcoesSimulacao opcoes;
      opcoes.item = static_cast<int>(tamanho % 4);
      opcoes.receber = [](RegistroRastreado&& registro, std::span<const NotaTruncamento> notas) {
        for (const NotaTruncamento& nota : notas)
          if (nota.item != registro.item) Falhar("nota de outro registro", nota.campo);
      };
      bal.Simular(opcoes);
      bal.GerarArquivos(pasta);
      VerificarArquivos(bal);
    } catch (const EVektoCargaBal& erro) {
      ExigirMensagem(erro);
    }
  }
  return 0;
}
